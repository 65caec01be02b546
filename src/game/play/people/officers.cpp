/*
 * Runs an officer's frame: falls and hits first, then aiming, movement and distance, and last the
 * end of the fight and quakes. The steps talk through the figure's current label and the body's
 * record, so their order counts. An officer is whoever bears the name "police"; renaming him
 * "clovek" takes him out of these rules from the next frame. New officers come in on alternate
 * sides of the dinosaur.
 */
#include "game/play/people/officers.h"

#include "game/level/factory.h"
#include "game/play/people/falls.h"
#include "game/play/people/jet_pack.h"
#include "game/play/people/marksman.h"
#include "game/play/screen.h"

namespace game {
namespace {

constexpr int kFramesBetweenReinforcements = 300;
constexpr int kWeaponLowered = 3;

bool flying(const Person& officer) { return officer.shows_any({"lietanie"}); }

// Too many hits or a drop faster than 10 marks him as fallen, but only the hits cost him his name.
// For a flyer the same mark means damage, which `hurt_flyer` then takes.
void test_for_falls(const Person& officer) {
  BodyClip& clip = officer.clip;
  const bool felled = clip.pocet_zasahov_kamenom >= kFellingHits;
  if (!felled && officer.body.velocity().y <= 10) return;
  clip.spadnuty = true;
  clip.spadnuty2 = true;
  clip.byvaly_policajt = false;
  if (felled) clip.meno = "clovek";
}

void move_on_foot(const Person& officer) {
  if (officer.clip.statickost || officer.shows("idle") || officer.shows_any({"stumble"})) {
    officer.hold();
  } else if (officer.shows("run")) {
    officer.advance(officer.clip.rychlost);
  } else if (officer.shows("walk_dozadu")) {
    officer.advance(-officer.clip.rychlost / 2);
  }
}

// Works in bands of the gap, with his own offset taken off. With an offset of 2, he stands at 13 m
// (gap 11), runs in from beyond 14 and backs off under 10. Between gaps 8 and 10 he keeps doing
// what he was doing, which stops him from dithering at a border.
void keep_distance(const Person& officer) {
  if (officer.shows_any({"stumble", "death", "rise", "land", "lietanie"}) ||
      officer.body.has_joints() || officer.clip.statickost) {
    return;
  }
  const double gap = officer.across() - officer.clip.posunutie;
  std::string_view label = officer.figure.label();
  if (gap > 10 && gap < 12) label = "idle";
  // The start of the idle loop lies below frame 60, so he stands a moment before running again.
  if (gap > 12 && officer.figure.frame() > 60) label = "run";
  if (gap < 8 && officer.across() > 0) label = "walk_dozadu";
  if (!officer.shows(label)) officer.play(label);
}

/// The fight is over: he lowers his weapon and hangs about as a civilian.
void stand_down(const Person& officer) {
  const Game& game = officer.game;
  const bool over =
      game.dinosaur.zivot <= 0 || game.level.well_done_vybehlo || game.level.restart_vybehnuty;
  if (!over || flying(officer)) return;

  Clip& figure = officer.figure;
  officer.hold();
  // The new name makes this happen once, since the next frame no longer reaches him; `police`
  // still marks him as one by trade.
  officer.clip.meno = "clovek";
  officer.clip.police = true;
  figure.get("torso.rameno1").goto_and_stop(kWeaponLowered);
  figure.get("torso.rameno2").goto_and_stop(kWeaponLowered);
  show_police_head(figure, false);
  if (officer.clip.statickost) return officer.play(officer.clip.typ);

  platform::Random& random = officer.random();
  if (random.below(3) == 0) flip(figure);
  // Starting 0 to 29 frames into the loop keeps a group from moving in step.
  const int start = figure.frame_of(random.below(2) == 0 ? "walk" : "idle");
  figure.goto_and_play(start + random.below(30));
}

// A quake fells only those on screen, upright, unjointed and within 8 m of the dinosaur's height;
// a knock fells anyone not flying. In a quake the fall just picked is replaced by one of two, and
// the stun set here delays his getting up.
void lose_footing(const Person& officer) {
  BodyClip& clip = officer.clip;
  const bool quake = officer.game.camera.zemetras2.megajump;
  const bool shaken = quake && officer.up_or_down() < 8 && !officer.body.has_joints() &&
                      officer.shows_any({"idle", "cupenie", "run", "walk"}) && na_ploche(clip, 0);
  if (!shaken && !(clip.spadni && !flying(officer))) return;
  officer.falter();
  officer.stumble_or_fall();
  if (!quake) return;
  clip.ochromeny_policajt = true;
  clip.statickost = false;
  show_police_rig(officer.figure, false);
  officer.play(officer.random().below(2) == 0 ? "death_leg1" : "death_head1");
}

}  // namespace

void step_officer(Game& game, Body& body) {
  BodyClip& clip = record(body);
  if (clip.meno != "police" || !clip.aktivitka) return;
  const Person officer(game, body);
  test_for_falls(officer);
  if (officer.shows_any({"rise", "idle", "stand"})) officer.hold();
  // Gives back the rig that `lose_footing` hid, on the frame the stun ends.
  if (officer.rise_unless_stunned()) show_police_rig(officer.figure, true);
  if (clip.spadnuty == true && flying(officer)) hurt_flyer(officer);
  ++clip.cas_zitia;
  vyvazuj(body);
  aim_and_shoot(officer);
  if (flying(officer)) fly(officer);
  move_on_foot(officer);
  keep_distance(officer);
  stand_down(officer);
  // `vystrel` gets its kind from the gun's frame, so this also decides what the next shot is.
  gun_of(officer.figure).goto_and_stop(clip.typ_zbrane);
  lose_footing(officer);
}

void send_reinforcements(Game& game) {
  if (game.scene_frame() != scene::kOldTown) return;
  // Also true at a count of 0, then at 300, 600 and so on.
  if (game.counters.casovac % kFramesBetweenReinforcements != 0) return;
  if (game.level.restart_vybehnuty || game.level.well_done_vybehlo) return;
  ++game.counters.pocet_ludi;
  call_officer(game, "police03_h24_t24_r24_n11_idle");
}

void call_officer(Game& game, std::string_view key) {
  game.hand_over.statickost = false;
  // Only the sign flips, so it must never be 0, or he would appear on top of the dinosaur.
  int& side = game.enemies.smer_v;
  side = -side;
  objekt(game, game.dinosaur.cart->position() + Vec2{40.0 * side, 0}, 0, key);
}

}  // namespace game
