#pragma once

#include "drive/player/leap.h"
#include "drive/player/thumbs.h"
#include "drive/player/ways.h"

namespace drive {

/// Works the left stick. Call one of `follow`, `stand`, `jump` and `fly` in every frame.
class Legs {
 public:
  Legs(const Game& game, Thumbs& thumbs) : game_(game), thumbs_(thumbs) {}

  /// In a jump of its own making: only `fly` makes sense until it has landed.
  bool leaping() const;
  /// Backing off for a jump, which a new plan would undo.
  bool taking_run_up() const { return now(game_) < run_up_until_; }

  void follow(const Move& move, const FloorPlan& plan);
  void stand(int way);
  /// Jumps from where it is, to come down as near to `landing` as it can.
  void jump(Vec2 landing, const FloorPlan& plan);
  void fly(const FloorPlan& plan);

 private:
  struct Choice {
    int push_frames = 0;
    double miss = 0;
  };

  /// How long to push, for the leap to end at `landing`.
  static Choice choose_push(const FloorPlan& plan, Leap leap, Vec2 landing);
  /// True once it is there.
  bool walk_to(double x, const FloorPlan& plan);
  bool stuck(int way);
  void approach_jump(const Move& move, const FloorPlan& plan);

  const Game& game_;
  Thumbs& thumbs_;

  std::optional<Vec2> landing_;
  int took_off_ = 0;
  int run_up_until_ = 0;
  bool backing_off_ = false;
  /// When to jump over something that the plan doesn't show.
  std::optional<int> hop_at_;

  /// The furthest it has got in the way that it is walking, and when.
  struct Headway {
    int way = 0;
    double x = 0;
    int frame = 0;
    int last_asked = 0;
  } headway_;
};

}  // namespace drive
