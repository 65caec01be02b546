#include "game/play/vehicle_kind.h"

#include <algorithm>
#include "game/model/text.h"

namespace game {
namespace {

/// By frame, facing right; the same follow facing left. 0 marks a spare frame.
constexpr int kKindsInJaw[] = {1, 2, 0, 4, 5, 6, kBusSectionKind, 23, 0, kItemKind};
constexpr int kFramesPerSide = std::size(kKindsInJaw);

}  // namespace

int vehicle_kind(const BodyClip& vehicle) {
  const std::string_view name = vehicle.class_name();
  return name.starts_with("auto") ? digit_field(name, 4, 2) : 0;
}

std::optional<int> frame_in_jaw(int kind, bool facing_left) {
  const int* found = std::ranges::find(kKindsInJaw, kind);
  if (kind == 0 || found == std::end(kKindsInJaw)) return std::nullopt;
  return static_cast<int>(found - kKindsInJaw) + 1 + (facing_left ? kFramesPerSide : 0);
}

int kind_in_jaw(int frame) { return kKindsInJaw[(frame - 1) % kFramesPerSide]; }

}  // namespace game
