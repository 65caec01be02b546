/*
 * Turns the small JSON values of a clip file, such as frames, points, boxes, colours and states,
 * into the program's own types. A value of the wrong shape ends in an exception, either an Error
 * from here or one from the JSON library. read_state builds on the other readers: it starts from a
 * look at rest and changes just what the state names.
 */
#include "platform/display/reader/fields.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/core/error.h"

namespace platform::reader {
namespace {

Vec2 read_scale(const Json& value) {
  return value.is_number() ? Vec2{value.get<double>(), value.get<double>()} : read_point(value);
}

// A number is a turn, and a list is a move and a turn.
Look read_short_state(const Json& state, Look look) {
  // Both forms add to the look they are given: from a place of (10, 0) and a rotation of 5, [3, 4,
  // 90] gives (13, 4) and 95, and a plain 0 changes nothing.
  if (state.is_number()) {
    look.rotation += state.get<double>();
    return look;
  }
  if (state.size() != 2 && state.size() != 3) throw Error(state.dump() + " is not a state");
  look.position = look.position + Vec2{state[0].get<double>(), state[1].get<double>()};
  if (state.size() == 3) look.rotation += state[2].get<double>();
  return look;
}

}  // namespace

// On anything but an object, find yields end, so callers may ask a number or a list for a field
// and get null. The result points into `object` and lasts no longer than it does.
const Json* field(const Json& object, std::string_view name) {
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

void check_fields(const Json& object, std::initializer_list<Names> known) {
  if (!object.is_object())
    throw Error(fmt::format("expected an object, not a {}", object.type_name()));
  for (const auto& item : object.items()) {
    const auto lists_it = [&](Names names) { return std::ranges::count(names, item.key()) > 0; };
    if (std::ranges::none_of(known, lists_it)) {
      throw Error(fmt::format(R"(unknown field "{}")", item.key()));
    }
  }
}

int read_frame(const Json& value, int length) {
  if (!value.is_number_integer() || value < 1 || value > length) {
    throw Error(fmt::format("{} is not a whole number from 1 to {}", value.dump(), length));
  }
  return value.get<int>();
}

int read_frame_key(const std::string& key, int length) {
  int frame = 0;
  const char* end = key.data() + key.size();
  // An empty key, or digits too large for an int, also stop at `end` but leave the frame at 0,
  // which read_frame refuses. Other text is passed on as a string, so that the error quotes it.
  const bool is_number = std::from_chars(key.data(), end, frame).ptr == end;
  return read_frame(is_number ? Json(frame) : Json(key), length);
}

Vec2 read_point(const Json& value) {
  if (!value.is_array() || value.size() != 2) throw Error(value.dump() + " is not [x, y]");
  return {value[0].get<double>(), value[1].get<double>()};
}

Rect read_rect(const Json& value) {
  // [100, 40] becomes the box from (-50, -20) to (50, 20).
  if (value.size() == 2) return Rect::between(read_point(value) / -2, read_point(value) / 2);
  if (!value.is_array() || value.size() != 4) throw Error(value.dump() + " is not a box");
  return {value[0].get<double>(), value[1].get<double>(), value[2].get<double>(),
          value[3].get<double>()};
}

Colour read_colour(const Json& value) { return Colour::parse(value.get<std::string>()); }

Look read_state(const Json& state, Look rest) {
  if (!state.is_object()) return read_short_state(state, rest);
  Look look = rest;
  // `at` replaces the place and `move` then adds to it, so a state may hold both. Scale and
  // stretch, and rotation and turn, pair up likewise: from a rest rotation of 10, a turn of 5
  // gives 15, and with a rotation of 90 beside it 95.
  if (const Json* at = field(state, "at")) look.position = read_point(*at);
  if (const Json* move = field(state, "move")) look.position = look.position + read_point(*move);
  if (const Json* scale = field(state, "scale")) look.scale = read_scale(*scale);
  if (const Json* stretch = field(state, "stretch")) {
    look.scale = {look.scale.x * read_scale(*stretch).x, look.scale.y * read_scale(*stretch).y};
  }
  look.rotation = state.value("rotation", look.rotation) + state.value("turn", 0.0);
  look.alpha = state.value("alpha", look.alpha);
  look.visible = state.value("visible", look.visible);
  if (const Json* brightness = field(state, "brightness")) {
    look.colour = ColourEffect::brightness(brightness->get<double>());
  }
  // Read after the brightness, so the tint replaces it where a state has both.
  if (const Json* tint = field(state, "tint")) {
    look.colour = ColourEffect::tint(read_colour(tint->at(0)), tint->at(1).get<double>());
  }
  return look;
}

}  // namespace platform::reader
