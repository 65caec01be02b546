#pragma once

#include "game/model/body_clip.h"

/// A vehicle's kind is the number in its class name: 4 for `auto04_obj`.
namespace game {

/// A kiosk, barrel or the like, there to be thrown.
inline constexpr int kItemKind = 10;
inline constexpr int kFleeingBusKind = 20;
inline constexpr int kBusSectionKind = 21;

/// The fleeing bus gives up once so many are eaten.
inline constexpr int kBusPassengers = 4;

/// 0 for what is no vehicle.
int vehicle_kind(const BodyClip& vehicle);

/// The frame of the jaw's `auto` that shows a kind; nothing for those that don't fit in the jaw.
std::optional<int> frame_in_jaw(int kind, bool facing_left);
/// The kind that such a frame shows.
int kind_in_jaw(int frame);

}  // namespace game
