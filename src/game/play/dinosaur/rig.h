#pragma once

#include "game/model/game.h"

/// The parts of the dinosaur's figure `tgorm`, whose label is its state.
namespace game {

/// The frames of the jaw clip that the rules go by.
namespace jaw_frame {
inline constexpr int kClosed = 1;
inline constexpr int kRoar = 18;
inline constexpr int kFire = 19;
inline constexpr int kBite = 20;
inline constexpr int kCatch = 25;
inline constexpr int kGulp = 60;
}  // namespace jaw_frame

/// The frame of the jaw's `ovecka` that shows meat.
inline constexpr int kMeatFrame = 3;
/// The charge that sets off the great roar.
inline constexpr double kFullRoar = 60;

inline Clip& state_clip(const Game& game) { return game.dinosaur.tgorm->get("mcState"); }
inline Clip& head_clip(const Game& game) { return game.dinosaur.tgorm->get("hlava"); }
inline Clip& jaw_clip(const Game& game) { return game.dinosaur.tgorm->get("hlava.ikNode_2"); }

inline bool faces_left(const Game& game) { return game.dinosaur.tgorm->scale_x() < 0; }
inline bool in_state(const Game& game, std::string_view label) {
  return game.dinosaur.tgorm->label() == label;
}
inline bool state_has(const Game& game, std::string_view part) {
  return game.dinosaur.tgorm->label_contains(part);
}
inline void enter_state(Game& game, std::string_view label) {
  game.dinosaur.tgorm->goto_and_stop(label);
}

/// Whether a jaw shows "zradlo" (a person), "ovecka" (a sheep or meat) or "auto" (a vehicle).
inline bool jaw_holds(const Clip& jaw, std::string_view what) {
  const Clip* held = jaw.find(what);
  return held && held->visible() && jaw.frame() >= jaw_frame::kCatch;
}

/// A person caught and not yet swallowed: each counts as eaten once, as the chewing begins.
inline bool holds_uncounted(const Clip& jaw) {
  return jaw.label() == "zranie" && jaw_holds(jaw, "zradlo");
}

/// The picture of the vehicle in the jaw, or null.
inline Clip* held_vehicle(const Clip& jaw) {
  if (!jaw_holds(jaw, "auto")) return nullptr;
  const auto& parts = jaw.get("auto").children();
  return parts.size() > 2 ? parts[2]->as_clip() : nullptr;
}

/// Its burn overlay, while it burns.
inline Clip* held_flame(const Clip& jaw) {
  const Clip* vehicle = held_vehicle(jaw);
  Clip* flame = vehicle ? vehicle->find("horenie") : nullptr;
  return flame && flame->visible() && flame->frame() > 1 ? flame : nullptr;
}

}  // namespace game
