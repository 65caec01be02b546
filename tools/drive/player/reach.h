#pragma once

#include <vector>

#include "drive/player/senses.h"

namespace drive {

/// What the mouth can get at, by biting, by spitting and with fire.
class Reach {
 public:
  explicit Reach(const Game& game);

  struct Pose {
    int head_frame = 0;
    /// How far the box stays from the edge of the bite; negative when it is caught.
    double miss = 0;
  };
  /// The best way to hold the head for a bite so many frames from now.
  Pose best_pose(const Body& prey, double frames) const;
  /// The same for the head as it is.
  double miss(const Body& prey, double frames) const;
  /// Whether what the jaw holds, spat out now, would hit.
  bool spit_hits(const Body& target) const;
  /// The mouth, in the world.
  Vec2 mouth() const;

  // For choosing where to stand: `at` is a place for the feet, and it faces the box.
  bool can_bite(Vec2 at, const Rect& box) const;
  bool can_bite_in_a_jump(Vec2 at, const Rect& box) const;
  /// Standing, or at some moment of a jump straight up.
  bool can_pelt(Vec2 at, const Body& target) const;
  bool can_burn(Vec2 at, const Rect& box) const;

 private:
  struct Throw {
    Vec2 from;
    Vec2 speed;
  };

  double bite_radius() const;
  Vec2 mouth_with(int head_frame) const;
  /// The mouth of a dinosaur that stands at `at`.
  Vec2 standing_mouth(Vec2 at, int way, int head_frame) const;
  Vec2 spit_speed(int way, Vec2 own_speed) const;
  bool hits(const Throw& thrown, const Body& target, double delay) const;
  bool has_headroom(Vec2 at, double jump_height) const;

  const Game& game_;
  /// By head frame: the mouth in the head clip's own pixels.
  std::vector<Vec2> mouths_;
  /// The head clip's origin at rest, in the figure's pixels.
  Vec2 head_at_rest_;
};

}  // namespace drive
