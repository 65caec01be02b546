#include "desktop/head_aim.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/level/launch.h"
#include "game/level/level_start.h"
#include "game/play/camera.h"
#include "game/play/dinosaur/rig.h"
#include "game/play/screen.h"
#include "game/play/vehicle_kind.h"
#include "platform/core/numbers.h"

namespace desktop {
namespace {

using platform::Vec2;

// The stick's answer: 4 px of look height a pixel up to 80 px from its base, 10 beyond.
constexpr double kNearGain = 4, kFarGain = 10, kNearReach = 80;
constexpr double kLookCentre = 240;
// Far enough from the base to be on the far gain, yet on the stick's own area.
constexpr double kFarLean = 82;
// The stick's area runs below the stage; above, it stops short of the buttons.
constexpr double kHighestFinger = 70, kLowestFinger = 860;
// The head frames the rules ask for, and where looking down begins to be stretched.
constexpr double kHighestFrame = 1, kLowestFrame = 198;
constexpr double kLevel = 88, kStretch = 1.1, kAhead = 90;
// Pixels that the view may lean further in a frame, below the eye's sense of a jump; the zoom
// while eating adds a pixel or two.
constexpr double kMostLean = 7;
// Pixels that what the jaws hold sinks for each frame the head looks lower.
constexpr double kDropPerFrame = 4;
// Pixels from the mouth to the point that shows a throw's way.
constexpr double kArcLength = 200;
// Pictures whose areas differ by less than this are alike in size.
constexpr double kAlike = 1.5;
// Pixels round a person's figure within which a click is still on them.
constexpr double kNearPerson = 8;

/// Degrees from straight up, as the head frames count them, forward being the way it faces.
double frame_toward(const game::Game& game, Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  return platform::to_degrees(std::atan2(game::faces_left(game) ? -way.x : way.x, -way.y));
}

// Where the clips are now: the game's own copies date from before the camera last moved.
Vec2 neck(const game::Game& game) {
  return game::state_clip(game).get("trup.klb").global_position();
}
Vec2 mouth(const game::Game& game) { return game::jaw_clip(game).get("huba").global_position(); }

/// The look height that has the head show this frame.
double look_height_for(const game::Game& game, double frame) {
  // Undo the stretch of looking down, and land inside the whole degree that is kept.
  const double asked = frame > kLevel + 4 ? std::max(frame / kStretch, kLevel + 0.5) : frame;
  const double beta = game::faces_left(game) ? 180 - asked + 0.5 : asked + 0.5;
  const double slope = std::tan(platform::to_radians(std::clamp(beta, 1.0, 179.0) - 90));
  const Vec2 from = neck(game);
  return from.y + slope * (platform::to_int(game.controls.mouseX2) - from.x);
}

constexpr std::string_view kThings[] = {"maso",   "auto",        "krabica", "kamen",
                                        "valec",  "transporter", "gulomet", "stihacka",
                                        "kamion", "spotrebic"};

bool aimed_at(const game::BodyClip& clip) {
  return game::is_person(clip) || std::ranges::find(kThings, clip.meno.text()) != std::end(kThings);
}

platform::Rect grown(const platform::Rect& box, double by) {
  return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

}  // namespace

bool scenery(const game::BodyClip& clip) {
  if (!aimed_at(clip) || game::is_person(clip) || clip.meno == "maso") return false;
  return clip.meno != "auto" || game::vehicle_kind(clip) == game::kItemKind;
}

game::BodyPtr thing_at(const game::Game& game, Vec2 stage_point) {
  struct Candidate {
    game::BodyPtr body;
    platform::Rect box;
    bool drawn;      ///< Its picture itself is under the point, not just its box.
    bool by_person;  ///< A person's figure is under the point or a few pixels from it.
    bool scenery;
  };
  // A person by the point beats scenery over it: a stall, a crate or a barrel is what people stand
  // behind, and a click that lands a hair off a running figure still means it. Else a picture
  // drawn under the point beats a mere box; the smaller picture is the one in front, as a person
  // before a car; of two much alike, the one whose middle is nearer the point.
  const auto better = [stage_point](const Candidate& one, const Candidate& than) {
    if (one.by_person && than.scenery) return true;
    if (than.by_person && one.scenery) return false;
    if (one.drawn != than.drawn) return one.drawn;
    const double area = one.box.width * one.box.height, other = than.box.width * than.box.height;
    if (area * kAlike < other || other * kAlike < area) return area < other;
    return (one.box.centre() - stage_point).length() < (than.box.centre() - stage_point).length();
  };
  Candidate found;
  for (const game::BodyPtr& body : game.the_world->bodies()) {
    const game::BodyClip& clip = game::record(body);
    if (!aimed_at(clip) || !clip.visible()) continue;
    const platform::Rect box = clip.global_bounds();
    const bool by_person =
        game::is_person(clip) && grown(drawn_bounds(clip), kNearPerson).contains(stage_point);
    if (!by_person && !box.contains(stage_point)) continue;
    const bool drawn = box.contains(stage_point) && clip.hit_shape(stage_point);
    const Candidate candidate{body, box, drawn, by_person, scenery(clip)};
    if (!found.body || better(candidate, found)) found = candidate;
  }
  return found.body;
}

platform::Vec2 spot_in(const platform::Rect& box, platform::Vec2 offset) {
  return {box.x + std::clamp(offset.x, 0.0, box.width),
          box.y + std::clamp(offset.y, 0.0, box.height)};
}

platform::Rect drawn_bounds(const platform::DisplayObject& object) {
  const platform::Matrix to_stage = object.global_matrix();
  platform::Rect box = to_stage.apply(platform::bounds_of(object.graphic()));
  for (const auto& child : object.children()) {
    if (child->visible()) box = box.united(drawn_bounds(*child));
  }
  const auto& window = object.window();
  return window ? box.overlap(to_stage.apply(*window)) : box;
}

Vec2 world_point(const game::Game& game, Vec2 stage_point) {
  return {game::fyz_x(game, stage_point.x), game::fyz_y(game, stage_point.y)};
}

Vec2 stage_point(const game::Game& game, Vec2 world_point) {
  return world_point * game.camera.mierka + game.camera.debug_sprite;
}

double aim_error(const game::Game& game, Vec2 stage_target) {
  double target = frame_toward(game, neck(game), stage_target);
  // The head can't turn back: for what lies below and behind the neck, at the feet, it looks
  // as low as it can rather than swinging up over its back.
  if (target < -90) target += 360;
  return target - frame_toward(game, neck(game), mouth(game));
}

double from_mouth(const game::Game& game, Vec2 stage_target) {
  return (stage_target - mouth(game)).length();
}

double beyond_reach(const game::Game& game, const platform::Rect& box) {
  const Vec2 from = neck(game);
  const Vec2 nearest{std::clamp(from.x, box.x, box.right()),
                     std::clamp(from.y, box.y, box.bottom())};
  return (nearest - from).length() - (mouth(game) - from).length();
}

bool ahead_of_neck(const game::Game& game, const platform::Rect& box) {
  return game::faces_left(game) ? box.x < neck(game).x : box.right() > neck(game).x;
}

double inside_reach(const game::Game& game, const platform::Rect& box) {
  const Vec2 from = neck(game);
  const double radius = (mouth(game) - from).length();
  if (!ahead_of_neck(game, box)) return radius;
  // The head can't turn back, so only the part ahead of the neck is in the jaws' way.
  const double far_x = game::faces_left(game) ? box.x : box.right();
  const double far_y =
      std::abs(box.y - from.y) > std::abs(box.bottom() - from.y) ? box.y : box.bottom();
  return radius - (Vec2{far_x, far_y} - from).length();
}

double throw_error(const game::Game& game, Vec2 stage_target) {
  return frame_toward(game, mouth(game), stage_target) - (game::jaw_clip(game).rotation() + kAhead);
}

double look_height_toward(const game::Game& game, double error) {
  const double shown = game::head_clip(game).frame();
  return look_height_for(game, std::clamp(shown + error, kHighestFrame, kLowestFrame));
}

double look_height_on_way(const game::Game& game, double from, double wanted) {
  const auto lean = [&game](double height) { return game::look_lean(game, {0, height}).y; };
  // While the dinosaur runs the whole picture slides by more than that, and the head keeps pace.
  const double sliding = game.dinosaur.rychlostx * game::kTimeStep * game.camera.mierka;
  const double most = std::max(kMostLean, sliding);
  const auto near_enough = [&](double height) {
    return std::abs(lean(height) - lean(from)) <= most;
  };
  if (near_enough(wanted)) return wanted;
  // The lean falls in steps as the height grows: halve toward the furthest height near enough.
  double near = from, far = wanted;
  for (int step = 0; step < 30; ++step) {
    const double middle = (near + far) / 2;
    (near_enough(middle) ? near : far) = middle;
  }
  return near;
}

Vec2 arc_toward(const game::Game& game, Vec2 stage_target) {
  const platform::Clip& jaw = game::jaw_clip(game);
  const bool item = game::kind_in_jaw(jaw.get("auto").frame()) == game::kItemKind;
  const double speed = (item ? game::kItemSpitSpeed : game::kSpitSpeed) * game::kSpitBoost;
  const Vec2 from = world_point(game, mouth(game)), to = world_point(game, stage_target);
  const double ahead = std::abs(to.x - from.x), up = from.y - to.y, g = game::kGravity.y;
  // The lower of the two ways through the target, as the eye expects a throw to go.
  const double square = speed * speed;
  const double reach = square * square - g * (g * ahead * ahead + 2 * up * square);
  const double rise = reach < 0 ? std::numbers::pi / 4
                                : std::atan2(square - std::sqrt(reach), std::max(g * ahead, 1e-9));
  const double way = game::faces_left(game) ? -1 : 1;
  return mouth(game) + Vec2{way * std::cos(rise), -std::sin(rise)} * kArcLength;
}

double above_ground(const game::Game& game, double error, std::string_view held) {
  const platform::Clip& state = game::state_clip(game);
  const platform::Clip* foot = state.find("noha1");
  const platform::Clip* other = state.find("noha2");
  if (!foot || !other) return error;
  const double ground = std::max(foot->global_position().y, other->global_position().y);
  const double below = game::jaw_clip(game).get(held).global_bounds().bottom() - ground;
  // Looking lower by a frame lowers what is held by a few pixels.
  return std::min(error, -below / kDropPerFrame);
}

Vec2 finger_at(const game::Game& game, double look_height) {
  const double lean = (look_height - kLookCentre) / kNearGain;
  const Vec2 base = game.hud.ovladanie->get("joy2.btn").global_position();
  if (std::abs(lean) <= kNearReach) return base + Vec2{0, lean};
  const double down =
      std::clamp(lean * kNearGain / kFarGain, kHighestFinger - base.y, kLowestFinger - base.y);
  const double aside = std::sqrt(std::max(0.0, kFarLean * kFarLean - down * down));
  return base + Vec2{-aside, down};
}

}  // namespace desktop
