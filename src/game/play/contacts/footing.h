#pragma once

#include "game/model/game.h"

namespace game {

using platform::Contact;

/// What the dinosaur's own body stands on, enters and runs into. It is `a` in every contact.
class Footing {
 public:
  explicit Footing(Game& game) : game_(game) {}

  /// False where it passes through a ledge or a trapdoor.
  bool bears(const Contact& contact) const;
  /// Forgets the last step's ground and zones.
  void begin();
  void touch(const Contact& contact);

 private:
  void enter(BodyClip& zone);
  void ram(BodyClip& bike, const Body& body);
  /// Whether it did: touches hurt once in a while.
  bool hurt(double life);

  Game& game_;
  /// The first frame in which a touch may hurt again.
  int next_hurt_ = 0;
};

}  // namespace game
