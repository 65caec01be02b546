#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

/// Channels from 0 to 1, not premultiplied.
struct Colour {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static constexpr Colour from_rgb(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 0xff) / 255, static_cast<float>(rgb >> 8 & 0xff) / 255,
            static_cast<float>(rgb & 0xff) / 255, alpha};
  }
  /// Reads "#rgb", "#rrggbb" or "#rrggbbaa"; throws Error on anything else.
  static Colour parse(std::string_view text);

  bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{1, 1, 1};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kClear{0, 0, 0, 0};
/// The dark outline of lettering and art.
inline constexpr Colour kInk = Colour::from_rgb(0x2a1a22);

Colour mix(Colour from, Colour to, double progress);

/// Recolours a picture: each channel becomes channel × `keep` + `add`.
struct ColourEffect {
  float keep = 1;
  Colour add = kBlack;

  /// 1 is as drawn; below 1 darkens toward black, above 1 fades toward white at 2.
  static ColourEffect brightness(double amount);
  /// Multiplies each channel, up to twice: brighter, its dark lines stay dark.
  static ColourEffect scaled(double amount);
  /// Covers the picture with `colour`, from not at all (0) to wholly (1).
  static ColourEffect tint(Colour colour, double amount);

  bool operator==(const ColourEffect&) const = default;
};

ColourEffect mix(const ColourEffect& from, const ColourEffect& to, double progress);
/// `inner` first, then `outer`.
ColourEffect operator*(const ColourEffect& outer, const ColourEffect& inner);

}  // namespace platform
