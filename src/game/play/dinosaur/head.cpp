/*
 * A look target becomes a frame of the head clip in three steps that share the fields of Jaw. The
 * raw angle is worked out first, then mirrored and overruled by what the dinosaur is doing, then
 * approached at a limited speed. The order matters, and so does running the middle step once: it
 * flips the angle in place, and a second pass would flip it back. The probes are placed from the
 * clips as they stand at that moment.
 */
#include "game/play/dinosaur/head.h"

#include <algorithm>
#include "game/play/dinosaur/rig.h"
#include "game/play/screen.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

using platform::to_int;

/// From the neck marker to the head clip's origin, in the figure's pixels.
constexpr Vec2 kHeadOffset{70, -25};
constexpr int kHeadLevel = 90;
constexpr int kHeadAsleep = 127;
// Degrees for one call of turn_head.
constexpr int kFastestTurn = 12;

void place_feet(Game& game) {
  const Dinosaur& dinosaur = game.dinosaur;
  const Clip* first = state_clip(game).find("noha1");
  const Clip* second = state_clip(game).find("noha2");
  const bool deadly = in_state(game, "land") || in_state(game, "jump_down");
  for (const auto& [probe, foot] : {std::pair{dinosaur.final_body_koleso1, first},
                                    std::pair{dinosaur.final_body_koleso2, second}}) {
    record(probe).smrt = deadly;
    // Both feet must be found, or both probes are parked: a state clip with one foot marker counts
    // as having none.
    probe->set_transform(first && second ? zisti_polohu_fyz(game, *foot) : kParked, 0);
  }
}

void place_mouth(Game& game) {
  const Clip& jaw = jaw_clip(game);
  const Clip& huba = jaw.get("huba");
  game.jaw.noha1_x_dino = global_x(huba);
  game.jaw.noha1_y_dino = global_y(huba);

  Body& probe = *game.dinosaur.final_body_koleso3;
  // The probe is out of the way while the jaw opens, then returns to the mouth armed from kBite
  // until just before kCatch. Weapons collects bodies for the bite only while `ham` is set.
  const bool opening = jaw.frame() > jaw_frame::kClosed && jaw.frame() < jaw_frame::kBite;
  const bool biting = jaw.frame() >= jaw_frame::kBite && jaw.frame() < jaw_frame::kCatch;
  probe.set_transform(opening ? kParked : zisti_polohu_fyz(game, huba), 0);
  record(probe).ham = biting && !in_state(game, "roar") && game.player().roar < kFullRoar;
}

/// A jumper block marks a low place, where the head stays out of the ceiling.
int duck(const Game& game, int angle) {
  if (state_has(game, "jump")) return 125;
  const int frame = game.scene_frame();
  // A larger angle looks lower, so this is a floor: 20 becomes 33 in the two scenes named and 77
  // elsewhere, while 100 stays.
  return std::max(angle, frame == scene::kBuildingSite || frame == scene::kObservatory ? 33 : 77);
}

void hold_head(Game& game, int angle) {
  game.jaw.beta_stupne = angle;
  head_clip(game).goto_and_stop(angle);
}

}  // namespace

void aim_head(Game& game) {
  Jaw& jaw = game.jaw;
  const Vec2 neck = state_clip(game).get("trup.klb").global_position();
  jaw.x1_dino = neck.x;
  jaw.y1_dino = neck.y;

  // The slope ignores which side the target is on: 45 degrees below level gives 135 to the right
  // but 45 to the left, which limit_head_angle mirrors back to 135. A target straight above or
  // below divides by zero and still gives 0 or 180; one exactly on the neck gives NaN, taken as
  // level.
  const double slope = (game.controls.mouseY2 - neck.y) / (to_int(game.controls.mouseX2) - neck.x);
  jaw.beta = (std::isnan(slope) ? 0 : std::atan(slope)) + platform::kPi / 2;
  jaw.beta_stupne = to_int(platform::to_degrees(jaw.beta));
  head_clip(game).set_position(game.dinosaur.tgorm->global_to_local(neck) + kHeadOffset);
}

void place_probes(Game& game) {
  place_feet(game);
  place_mouth(game);
}

void limit_head_angle(Game& game) {
  int& angle = game.jaw.beta_stupne;
  if (faces_left(game)) angle = 180 - angle;
  const double behind = (game.jaw.x1_dino - game.controls.mouseX2) * (faces_left(game) ? -1 : 1);
  // Just behind the neck the slope has the wrong sign, so up and down are swapped: an angle past
  // level means a target above, and the head goes almost straight up.
  if (behind > 0 && behind < 160) angle = angle > kHeadLevel ? 2 : 180;
  if (game.player().dotyk_skokana) angle = duck(game, angle);

  if (in_state(game, "sleep")) {
    jaw_clip(game).goto_and_stop(jaw_frame::kClosed);
    jaw_clip(game).get("celust.oko").set_visible(true);
    hold_head(game, kHeadAsleep);
  }
  if (in_state(game, "roar")) hold_head(game, kHeadLevel);
}

void turn_head(Game& game) {
  if (game.level.restart_vybehnuty || game.level.well_done_vybehlo) return;
  Jaw& jaw = game.jaw;
  // Looking down is stretched, so that a small move of the thumb reaches the ground.
  const int wanted = jaw.beta_stupne > 88 ? to_int(jaw.beta_stupne * 1.1) : jaw.beta_stupne;
  // With the head last at 90 and 110 wanted, this call stops at 102.
  hold_head(game,
            std::clamp(wanted, jaw.beta_zaloha - kFastestTurn, jaw.beta_zaloha + kFastestTurn));
  jaw.beta_zaloha = jaw.beta_stupne;
}

void knock_head(Game& game) {
  hold_head(game, std::max(game.jaw.beta_stupne - 10, 1));
  // Unless the jerked angle is stored here too, the next turn_head would clamp around the old one
  // and the jerk would be lost.
  game.jaw.beta_zaloha = game.jaw.beta_stupne;
}

}  // namespace game
