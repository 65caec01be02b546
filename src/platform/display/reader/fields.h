#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

#include "platform/display/clip_class.h"

/// The small values of a clip file. Each reader throws on what it can't read.
namespace platform::reader {

using Json = nlohmann::json;
using Names = std::span<const std::string_view>;

inline constexpr std::string_view kClipFields[] = {"length",   "labels",        "scenes",    "stop",
                                                   "children", "poses",         "pose_keys", "ease",
                                                   "extends",  "more_children", "steps"};
inline constexpr std::string_view kStateFields[] = {"at",    "move",       "rotation", "turn",
                                                    "scale", "stretch",    "alpha",    "visible",
                                                    "tint",  "brightness", "art"};

/// Null when the object lacks it.
const Json* field(const Json& object, std::string_view name);
/// Refuses anything but an object whose fields are all in one of the lists: a typo is an error.
void check_fields(const Json& object, std::initializer_list<Names> known);

int read_frame(const Json& value, int length);
/// The same from the key of an object.
int read_frame_key(const std::string& key, int length);
Vec2 read_point(const Json& value);
/// [x, y, width, height], or [width, height] round the origin.
Rect read_rect(const Json& value);
Colour read_colour(const Json& value);
/// `rest`, changed by a state.
Look read_state(const Json& state, Look rest);

}  // namespace platform::reader
