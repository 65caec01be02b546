#pragma once

#include <optional>
#include <string>

#include "drive/player/agenda.h"
#include "drive/player/jaws.h"
#include "drive/player/legs.h"

namespace drive {

/// How quickly the test player makes up its mind. The defaults are a practised player's.
struct Pace {
  /// Frames from one look at the way and its prey to the next; in between it goes on as it was.
  int look = 5;
  /// Frames that it keeps after the prey it has chosen before it weighs up all again, and so
  /// before it turns to whatever has hit it meanwhile.
  int reaction = 0;
  /// Frames that prey must stay within reach before the jaws snap at it.
  int bite_delay = 0;
};

/// Plays one go at one level. It sees the whole world but acts only by touches, and draws no random
/// numbers: the same seed gives the same run.
class TestPlayer {
 public:
  /// The level must have been built. With `stars` it goes out of its way for them.
  TestPlayer(const Game& game, Route route, bool stars, Pace pace = {});

  /// Whether the game is still in the go that it was made for.
  bool plays(const Game& game) const { return game.dinosaur.cart == dinosaur_; }
  /// Moves its thumbs for the coming frame.
  void act();
  void lift_thumbs();
  /// What it is up to, in a few words.
  std::string intention() const;

 private:
  void think();
  /// Whether it is still too soon to choose anew.
  bool keeps_to_quarry() const;
  void work_legs();
  void work_jaws();
  void strike_from_here();

  const Game& game_;
  Pace pace_;
  BodyPtr dinosaur_;
  Thumbs thumbs_;
  Reach reach_;
  Legs legs_;
  Jaws jaws_;
  Agenda agenda_;

  std::optional<Ways> ways_;
  Task task_;
  int think_again_ = 0;
  int decided_ = 0;
};

}  // namespace drive
