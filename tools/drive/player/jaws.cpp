/*
 * Turns the jaw's present frame and the reach of the head into presses, releases and looks of the
 * right stick. Biting and burning first let a mouthful run its course; pelting holds on to it
 * until a spit would hit.
 */
#include "drive/player/jaws.h"

#include "platform/core/numbers.h"

namespace drive {
namespace {

namespace jaw_frame = game::jaw_frame;

/// The frames that the head needs to get down.
constexpr double kLookAhead = 6;
constexpr double kOpenAt = 1.5;
// The miss must be clearly below zero, so a borderline pose doesn't set off the bite.
constexpr double kSnapAt = -0.15;
constexpr int kHolding = jaw_frame::kCatch + 1;
/// Held any longer, the bite would come out as a roar.
constexpr double kMostCharge = game::kFullRoar - 10;

constexpr double kFlameRange = 18;
constexpr double kFlameSpeed = 17;

}  // namespace

bool Jaws::loaded() const { return game::jaw_holds(game::jaw_clip(game_), "auto"); }

bool Jaws::free() const { return game::jaw_clip(game_).frame() < jaw_frame::kBite; }

void Jaws::snap_at(const std::vector<BodyPtr>& prey) {
  if (finish_mouthful()) {
    in_reach_for_ = 0;
    return;
  }
  // Head frame 0 stands for no pose: it remains if nothing comes nearer than 1.5.
  Reach::Pose pose{0, kOpenAt};
  bool in_reach = false;
  for (const BodyPtr& body : prey) {
    if (gap(feet(game_), body->bounds()) > 20) continue;
    in_reach |= reach_.miss(*body, 1) < kSnapAt;
    for (const double frames : {1.0, kLookAhead / 2, kLookAhead}) {
      const Reach::Pose next = reach_.best_pose(*body, frames);
      if (next.miss < pose.miss) pose = next;
    }
  }
  // Counts frames in a row; a single one out of reach starts it again.
  in_reach_for_ = in_reach ? in_reach_for_ + 1 : 0;
  const int frame = game::jaw_clip(game_).frame();
  if (pose.head_frame == 0 || game_.player().roar > kMostCharge) return thumbs_.release();
  if (!thumbs_.pressed() || frame == jaw_frame::kClosed) thumbs_.press();
  // Letting go is the bite. With a delay of 3, that happens in the fourth frame in reach.
  in_reach_for_ > bite_delay_ ? thumbs_.release() : hold_head(pose.head_frame);
}

bool Jaws::pelt(const Body& target) {
  thumbs_.release();
  if (game::jaw_clip(game_).frame() != kHolding || !reach_.spit_hits(target)) return false;
  return finish_mouthful();
}

void Jaws::burn(const Body& target) {
  if (finish_mouthful()) return;
  const Vec2 mouth = reach_.mouth();
  const double distance = gap(mouth, target.bounds());
  const double time = distance / (kFlameSpeed + std::abs(speed(game_).x));
  // Standing 8.5 m away gives 0.5 s, so a target moving at 4 m/s each way is led by 2 m across and
  // 1 m in height.
  const Vec2 lead{target.velocity().x * time, target.velocity().y * time / 2};
  const Vec2 to = target.bounds().centre() + lead - mouth;
  // The jaw takes a while to open, so it starts early on what comes its way.
  const double soon = std::min(distance, gap(mouth, bounds_after(target, 12)));
  const bool ahead = (target.position().x - feet(game_).x) * facing(game_) > 0;
  if (!ahead || soon > kFlameRange) return thumbs_.release();

  if (!thumbs_.pressed() || game::jaw_clip(game_).frame() == jaw_frame::kClosed) thumbs_.press();
  // At least 2 m across, so that a target right overhead gives no endless slope.
  const double slope = to.y / std::max(to.x * facing(game_), 2.0);
  const game::Jaw& jaw = game_.jaw;
  thumbs_.look_at(jaw.noha1_y_dino + slope * std::abs(game_.controls.mouseX2 - jaw.noha1_x_dino));
}

bool Jaws::finish_mouthful() {
  if (free()) return false;
  if (game::jaw_clip(game_).frame() == kHolding) thumbs_.press();
  thumbs_.release();
  return true;
}

// Frame 90 is level. Frame 110 becomes 100 without the stretch, so the look goes 10 degrees down.
void Jaws::hold_head(int frame) {
  // The game stretches downward looks by a tenth.
  const double degrees = (frame > 97 ? frame / 1.1 : frame) - 90;
  const double across = std::abs(game_.controls.mouseX2 - game_.jaw.x1_dino);
  thumbs_.look_at(game_.jaw.y1_dino + std::tan(platform::to_radians(degrees)) * across);
}

}  // namespace drive
