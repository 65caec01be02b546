#pragma once

#include "game/play/contacts/footing.h"
#include "game/play/contacts/weapons.h"

namespace game {

/// The collision rules. They only write on records; the next frame's behaviours act on that.
class ContactRules : public platform::ContactListener {
 public:
  explicit ContactRules(Game& game) : game_(game), footing_(game), weapons_(game) {}

  bool should_collide(const Contact& contact) override;
  void begin_contacts() override;
  void touching(const Contact& contact) override;
  void end_contacts() override;

 private:
  /// What `a` does on meeting `b`.
  void meet(const Contact& contact);

  Game& game_;
  Footing footing_;
  Weapons weapons_;
};

}  // namespace game
