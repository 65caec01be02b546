#pragma once

#include <cstddef>

#include "game/model/body_clip.h"
#include "game/model/text.h"

namespace game {

/// Where a part's two-digit look code stands in a person's `name` ("clovek_h03_t04_r04_n01").
enum class PersonPart : std::size_t { kHead = 8, kTorso = 12, kArms = 16, kLegs = 20 };

/// 0 when the name has no such code.
inline int look_code(const BodyClip& person, PersonPart part) {
  return digit_field(person.name, static_cast<std::size_t>(part), 2);
}

/// The frame that a part clip of `frames` frames shows. A code that it has no frame for wraps round
/// to a civilian look.
inline int look_frame(const BodyClip& person, PersonPart part, int frames) {
  constexpr int kFirstCivilian = 3;
  constexpr int kCivilians = 14;
  const int code = look_code(person, part);
  return code >= 1 && code <= frames ? code : kFirstCivilian + code % kCivilians;
}

}  // namespace game
