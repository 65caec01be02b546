/*
 * Builds walking people from keys whose parts sit at fixed places. Both makers first go through
 * begin_person, which cleans and checks the key and makes the record; then they settle the looks
 * in the key itself, and only then call start_figure, which copies them into the record's name.
 * Turns for looks and officer spacing are kept in game.looks and so carry over from one person to
 * the next.
 */
#include "game/level/catalogue/people.h"

#include <fmt/core.h>

#include "game/level/records.h"
#include "game/model/figure.h"

namespace game {
namespace {

// Places in a key.
constexpr std::size_t kWeaponAt = 7;
// In "clovek01_h03_t04_r04_n01_idle" the looks are the 15 characters from 9, "h03_t04_r04_n01".
// "police01_" is nine long as well, so the places hold for both kinds.
constexpr std::size_t kLooksAt = 9;
constexpr std::size_t kLooksLength = 15;
// The two digits after the "t", not the letter.
constexpr std::size_t kTorsoAt = 14;
// The label runs from here to the end of the key.
constexpr std::size_t kLabelAt = 25;

bool replace_first(std::string& text, std::string_view old, std::string_view replacement) {
  const std::size_t at = text.find(old);
  if (at == std::string::npos) return false;
  text.replace(at, old.size(), replacement);
  return true;
}

// The two marks must go before anything is read by position or the label is cut off. A key of
// exactly 25 characters is refused too, because its label would be empty.
void begin_person(Draft& draft, Tag meno) {
  replace_first(draft.key, "_opak", "");
  replace_first(draft.key, "_statik", "");
  if (draft.key.size() <= kLabelAt) {
    throw platform::Error(fmt::format(R"(the person key "{}" is too short)", draft.key));
  }
  draft.clip = make_record(draft.game, "clovek01_obj", meno);
}

// With part 'h' and code 7, "h99" becomes "h07". Two digits at all times keep the later places in
// the key where they are. It tells whether there was a wildcard, so that turns advance only when
// used.
bool fill_wildcard(std::string& key, char part, int code) {
  return replace_first(key, fmt::format("{}99", part), fmt::format("{}{:02}", part, code % 100));
}

// Each look is used first and stepped after: heads go up to 18 and return to 3, torsos up to 17
// and return to 3, legs up to 16 and return to 1.
void fill_wildcards(std::string& key, Looks& looks) {
  if (fill_wildcard(key, 'h', looks.nova_hlava) && ++looks.nova_hlava == 19) looks.nova_hlava = 3;
  if (fill_wildcard(key, 't', looks.novy_trup)) {
    // Arms take the torso's number, so this must come before the torso steps on. An "r99" without
    // a "t99" stays as it is.
    fill_wildcard(key, 'r', looks.novy_trup);
    if (++looks.novy_trup == 18) looks.novy_trup = 3;
  }
  if (fill_wildcard(key, 'n', looks.nova_noha) && ++looks.nova_noha == 17) looks.nova_noha = 1;
}

// The name comes first: the figure's parts read their looks from it.
Clip& start_figure(Draft& draft, std::string_view name_prefix) {
  BodyClip& person = *draft.clip;
  person.name = std::string(name_prefix) + draft.key.substr(kLooksAt, kLooksLength);
  person.typ = draft.key.substr(kLabelAt);
  person.statickost = draft.game.hand_over.statickost;
  Clip& figure = person.get("mc");
  figure.goto_and_play(person.typ);
  if (draft.game.hand_over.opacna_orientacia) flip(figure);
  return figure;
}

// The first person of the session on the level1_frame scene walks at exactly 8. The flag lives in
// the session, so this happens once.
int walking_speed(Draft& draft) {
  Session& session = draft.game.session;
  const int speed = 5 + draft.game.runtime.random.below(4);
  if (!draft.on_scene(session.level1_frame) || session.prvy_chlap_vytvoreny) return speed;
  session.prvy_chlap_vytvoreny = true;
  return 8;
}

// Gives the torso number to draw, always two digits. "lietanie" in the key overrules the number
// asked for, and a number without a case becomes 20.
int uniform_of(Draft& draft) {
  platform::Random& random = draft.game.runtime.random;
  if (draft.has("lietanie")) return 27;
  switch (const int asked = digit_field(draft.key, kTorsoAt, 2)) {
    case 20: return 20 + random.below(3);
    case 23: return 23 + random.below(2);
    case 24: return draft.on_scene(scene::kRingRoad) ? 24 : 20;
    case 25:
    case 26: return asked;
    default: return 20;
  }
}

void strap_on_jet_pack(Draft& draft) {
  Game& game = draft.game;
  Audio& audio = game.audio;
  // One that turns up after casovac has passed 5 is made a sensor and gets another engine sound
  // than one placed at the start.
  const bool spawned = game.counters.casovac > 5;
  draft.clip->pilko = true;
  draft.clip->title = "JET PACK";
  draft.def.fixed_rotation = true;
  draft.material.sensor = spawned;
  if (spawned) {
    audio.run_engine(Snd::ufo_snd, audio.transform2, 2);
  } else {
    audio.run_engine(Snd::heli_snd, audio.transform3);
  }
  game.level.boss_level = true;
  if (draft.on_scene(scene::kRooftops)) announce_on_boss_bar(game, *draft.clip);
}

// From 0 the officers get 2, 4, 6 and then 2 again: the 6 is still returned, but 0 is stored in
// its place.
double next_spacing(Looks& looks) {
  const double spacing = looks.posunutie_policajta + 2;
  looks.posunutie_policajta = spacing >= 6 ? 0 : spacing;
  return spacing;
}

void arm(Clip& figure, int weapon) {
  show_police_rig(figure, true);
  gun_of(figure).goto_and_stop(weapon);
}

}  // namespace

void make_civilian(Draft& draft) {
  begin_person(draft, "clovek");
  BodyClip& person = *draft.clip;
  person.ovecka = draft.has("ovecka");
  if (draft.on_scene(scene::kShipyard) && !person.ovecka) {
    person.queen = true;
    person.nedotykove_objekty = {"kamen", "vrak", "fire", "tycka"};
  }
  // Must precede start_figure, which takes the name from the key.
  fill_wildcards(draft.key, draft.game.looks);
  person.aktualny_frame = draft.game.scene_frame();
  person.rychlost = walking_speed(draft);
  Clip& figure = start_figure(draft, "clovek_");
  if (!person.ovecka) ++draft.game.counters.pocet_ludi;
  // The pilot is a short man.
  if (draft.has("h28")) figure.set_scale_y(figure.scale_y() * 0.8);
}

void make_officer(Draft& draft) {
  Game& game = draft.game;
  begin_person(draft, "police");
  BodyClip& officer = *draft.clip;
  // Two characters replace two, so the label stays at its place. It too must come before
  // start_figure.
  draft.key.replace(kTorsoAt, 2, std::to_string(uniform_of(draft)));
  if (draft.has("lietanie")) strap_on_jet_pack(draft);
  officer.police = true;
  officer.rychlost = 7 + game.runtime.random.below(5);
  officer.posunutie = next_spacing(game.looks);
  // The eighth character of the key: "police03..." gives 3, which is also the frame of the gun
  // that arm shows.
  officer.typ_zbrane = digit_field(draft.key, kWeaponAt, 1);
  arm(start_figure(draft, "police_"), officer.typ_zbrane);

  // Officers count among those to eat only when the caller asked for it through hand_over; the
  // text is rewritten after the count, so that it includes this one.
  if (game.hand_over.pripocitavanie_policajtov) ++game.counters.pocet_ludi;
  write_eaten(game);
  if (game.hud.eaten->on_stage()) game.root.add_child(*game.hud.eaten);
}

}  // namespace game
