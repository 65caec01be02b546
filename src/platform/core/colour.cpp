/*
 * Reads colours from text and does the arithmetic of blending and recolouring. A ColourEffect is a
 * linear map on each channel, so tinting, fading between effects and chaining them all come down
 * to sums on `keep` and `add`. `brightness` is built on `tint`, and only `scaled` clamps its
 * amount.
 */
#include "platform/core/colour.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/error.h"

namespace platform {

Colour Colour::parse(std::string_view text) {
  // Text without a leading '#' leaves this empty, so it fails the length test below.
  std::string digits(text.starts_with('#') ? text.substr(1) : "");
  if (digits.size() == 3)
    digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "ff";
  std::uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  // Eight hex digits can't overflow 32 bits. The end pointer catches a bad digit: "#12345g" grows
  // to eight characters, but reading stops at the 'g'.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
    throw Error("\"" + std::string(text) + "\" is not a colour");
  }
  // "#f80" has become ff8800ff by now: the shift leaves ff8800 for the channels, and the low byte
  // gives alpha 1.
  return from_rgb(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

Colour mix(Colour from, Colour to, double progress) {
  const auto t = static_cast<float>(progress);
  return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
          std::lerp(from.a, to.a, t)};
}

ColourEffect ColourEffect::brightness(double amount) {
  // 0.5 gives keep 0.5 and add 0; 1.5 gives keep 0.5 and add 0.5, halfway to white.
  return amount <= 1 ? tint(kBlack, 1 - amount) : tint(kWhite, amount - 1);
}

ColourEffect ColourEffect::scaled(double amount) {
  return {static_cast<float>(std::clamp(amount, 0.0, 2.0)), kBlack};
}

ColourEffect ColourEffect::tint(Colour colour, double amount) {
  const auto t = static_cast<float>(amount);
  return {1 - t, {colour.r * t, colour.g * t, colour.b * t}};
}

ColourEffect mix(const ColourEffect& from, const ColourEffect& to, double progress) {
  return {std::lerp(from.keep, to.keep, static_cast<float>(progress)),
          mix(from.add, to.add, progress)};
}

ColourEffect operator*(const ColourEffect& outer, const ColourEffect& inner) {
  // Expands (x × inner.keep + inner.add) × outer.keep + outer.add, so swapping the operands
  // changes the result.
  return {outer.keep * inner.keep,
          {inner.add.r * outer.keep + outer.add.r, inner.add.g * outer.keep + outer.add.g,
           inner.add.b * outer.keep + outer.add.b}};
}

}  // namespace platform
