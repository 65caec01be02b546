/*
 * Per-body steps that push items back into the level, reorder the display list and take bodies
 * out. Removal can go by name: `drop_fallen` only overwrites `meno` with a marker, and the body
 * goes when `remove_marked` next sees it.
 */
#include "game/play/upkeep.h"

#include "game/level/effects.h"
#include "game/play/motion.h"

namespace game {
namespace {

constexpr double kPushBackSpeed = 5;
constexpr int kDepthRefreshFrames = 50;
constexpr double kLongestFall = 200;
constexpr int kLastSmokeFrame = 8;

}  // namespace

void push_inside_bounds(Game& game, Body& body) {
  const BodyClip& clip = record(body);
  if (!clip.kamen.has_value() || clip.meno == "fire") return;
  // Only the speed is set, so an item drifts back in over the following frames rather than jumping
  // to the edge.
  if (body.position().x < game.level.hranica_lava_x) set_speed_x(body, kPushBackSpeed);
  if (body.position().x > game.level.hranica_prava_x) set_speed_x(body, -kPushBackSpeed);
}

void follow_depth_markers(Game& game, Body& body) {
  BodyClip& clip = record(body);
  const int frame = game.counters.casovac;
  if (clip.meno == "indexovac") {
    // Noted when the counter is 1 or a multiple of 50, so a mover may use a place that is some
    // frames old.
    if (frame == 1 || frame % kDepthRefreshFrames == 0) clip.indexovac = game.root.index_of(clip);
  } else if (clip.indexovac) {
    game.root.add_child_at(clip, *clip.indexovac + 1);
    // Cleared so that one noted index moves the clip only once.
    clip.indexovac.reset();
  }
}

void drop_fallen(Game& game, Body& body) {
  if (from_dinosaur(game, body).y > kLongestFall) record(body).meno = "znicit_zab";
}

void remove_marked(Game&, Body& body) {
  if (record(body).meno == "znicit_zab") remove_body(body);
}

void shatter_marked(Game& game, Body& body) {
  if (record(body).meno != "znicit") return;
  crepiny(game, body.position());
  remove_body(body);
}

void remove_spent_effect(Game& game, Body& body) {
  const BodyClip& clip = record(body);
  if (clip.meno.contains("skore") && clip.alpha() == 0) {
    // The count drops together with the body, to keep the two in step.
    --game.counters.pocet_skore;
    remove_body(body);
  } else if (clip.meno == "crepina" && clip.alpha() == 0) {
    --game.counters.pocet_crepin;
    remove_body(body);
  } else if ((clip.meno == "vybuch" && clip.at_last_frame()) ||
             (clip.meno == "dym" && clip.frame() == kLastSmokeFrame)) {
    remove_body(body);
  }
}

}  // namespace game
