// What has a life bar: the chasers, the bosses and the guns.

#include "game/level/catalogue/catalogue.h"

namespace game {
namespace {

using R = BodyClip;

// Puts the record at full life, with zivot and zivot_zaloha both at 100, and stores this kind's
// own loss in ubytok. It writes through draft.clip, so the record must exist already; apply_entry
// makes it before it calls a set-up.
void give_life(Draft& draft, std::string_view title, double lost_per_hit) {
  draft.clip->zivot = draft.clip->zivot_zaloha = 100;
  draft.clip->ubytok = lost_per_hit;
  draft.clip->title = title;
}

// Each set-up here calls this after give_life, so the record carries its title and life when it is
// handed to the bar. Rows tallied with kBoss get boss_level from apply_entry instead, and their
// set-ups put nothing on the bar.
void announce_boss(Draft& draft) {
  draft.game.level.boss_level = true;
  announce_on_boss_bar(draft.game, *draft.clip);
}

void hide_counter(Draft& draft) { draft.game.hud.destroyed->set_visible(false); }

void motorbike(Draft& draft) {
  give_life(draft, "BIKER", 0.2);
  draft.clip->smerr = -1;
  // On other scenes the biker keeps his life and title, but he neither makes this a boss level nor
  // takes the bar.
  if (draft.on_scene(scene::kRingRoad)) announce_boss(draft);
}

void jet(Draft& draft) {
  give_life(draft, "JET", 0.15);
  announce_boss(draft);
  draft.clip->smerr = 1;
  draft.clip->nedotykove_objekty = {"tycka"};
  // The braces replace the whole material, not two fields of it: whatever is not named falls back
  // to the defaults of platform::Material, not to those that Draft gives.
  draft.material = {.density = 0.5, .friction = 0};
  draft.def.fixed_rotation = true;
  // It is heard from any distance, unless the effects are off.
  draft.game.audio.transform3 = draft.game.audio.transform2;
}

void transporter(Draft& draft) {
  give_life(draft, "ARMOURED CAR", 0.04);
  hide_counter(draft);
  // In the old town it is one more vehicle with life, and the level doesn't turn into a boss level
  // on its account.
  if (!draft.on_scene(scene::kOldTown)) announce_boss(draft);
  draft.def.fixed_rotation = true;
  draft.game.audio.run_engine(Snd::truck_idle_snd, draft.game.audio.transform2);
}

void tank(Draft& draft) {
  give_life(draft, "TANK", 12);
  hide_counter(draft);
  draft.clip->name = "tankopic";
  draft.game.audio.run_engine(Snd::truck_idle_snd, draft.game.audio.transform2);
}

// What both helicopters share. It leaves the engine sound and the boss bar to the callers, since
// they differ in both.
void helicopter(Draft& draft, double lost_per_hit, double density) {
  give_life(draft, "HELICOPTER", lost_per_hit);
  if (draft.game.session.levelka < 9) hide_counter(draft);
  draft.material.density = density;
  draft.def.angular_damping = 15;
}

void first_helicopter(Draft& draft) {
  helicopter(draft, 10, 0.047);
  announce_boss(draft);
  draft.game.audio.run_engine(Snd::heli_snd, draft.game.audio.transform3);
}

// Not announced: its row has kBoss, which sets boss_level without the bar.
void second_helicopter(Draft& draft) {
  helicopter(draft, 13, 0.05);
  draft.def.fixed_rotation = true;
  draft.game.audio.run_engine(Snd::ufo_snd, draft.game.audio.transform2);
}

void saucer(Draft& draft) {
  give_life(draft, "SAUCER", 7);
  hide_counter(draft);
  draft.def.angular_damping = 0.15;
  draft.game.audio.run_engine(Snd::ufo_snd, draft.game.audio.transform2);
}

// The loss is a template argument because set_up is a plain function pointer that takes nothing
// but the draft; each gun<...> in the table is a function of its own.
template <int kLostPerHit>
void gun(Draft& draft) {
  give_life(draft, "GUN", kLostPerHit);
}

// clang-format off
constexpr CatalogueEntry kEntries[] = {
    {.keys = "auto19", .meno = "valec", .frame = 1, .tallies = kVehicle | kMeal, .flags = {&R::kamion, &R::valec},
     .set_up = motorbike},
    {.keys = "stihacka01", .meno = "stihacka", .frame = 1, .tallies = kVehicle | kMeal, .flags = {&R::stihacka},
     .set_up = jet},

    {.keys = "transporter02", .meno = "transporter", .tallies = kVehicle, .flags = {&R::transporter},
     .set_up = transporter},
    {.keys = "tank01", .meno = "transporter", .tallies = kVehicle | kBoss, .flags = {&R::tank}, .set_up = tank},
    {.keys = "heli01", .meno = "transporter", .tallies = kVehicle, .flags = {&R::heli}, .set_up = first_helicopter},
    {.keys = "heli02", .meno = "transporter", .tallies = kVehicle | kBoss, .flags = {&R::heli, &R::heli2},
     .set_up = second_helicopter},
    {.keys = "ufo01", .meno = "transporter", .tallies = kVehicle | kBoss, .flags = {&R::heli, &R::ufo},
     .set_up = saucer},

    {.keys = "gulomet01", .meno = "gulomet", .flags = {&R::heli}, .set_up = gun<51>},
    {.keys = "gulomet02", .meno = "gulomet", .flags = {&R::heli}, .set_up = gun<35>},
    {.keys = "gulomet03", .meno = "gulomet", .flags = {&R::heli, &R::ruka}, .set_up = gun<34>},
};
// clang-format on

}  // namespace

std::span<const CatalogueEntry> boss_entries() { return kEntries; }

}  // namespace game
