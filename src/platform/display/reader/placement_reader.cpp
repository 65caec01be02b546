/*
 * Fills a clip's list of placements from the children in its definition. Each child is read into
 * one placement, which is then added once or as a row of copies. When all are in the list, their
 * `on` names become indexes into it. The clip's length and labels must be set beforehand, as
 * frames are checked against them, and the clips that children show come from the ClipReader.
 */
#include "platform/display/reader/placement_reader.h"

#include <fmt/core.h>

#include "platform/core/error.h"
#include "platform/display/reader/graphic_reader.h"
#include "platform/display/reader/key_reader.h"

namespace platform::reader {
namespace {

constexpr std::string_view kPlacementFields[] = {"name", "clip",   "frame",  "frames", "on",
                                                 "keys", "repeat", "window", "solid"};
constexpr std::string_view kContentFields[] = {"art", "clip",    "children", "text",
                                               "box", "polygon", "line"};
constexpr int kMostCopies = 5000;

// A single frame is a range of its own: 3 gives {3, 3}. A label stands for its whole range, and a
// frame_of of 0 means that `clip` has no such label.
FrameRange read_range(const Json& value, const ClipClass& clip) {
  if (value.is_number()) return {read_frame(value, clip.length), read_frame(value, clip.length)};
  if (value.is_array()) {
    return {read_frame(value.at(0), clip.length), read_frame(value.at(1), clip.length)};
  }
  const auto label = value.get<std::string>();
  if (clip.frame_of(label) == 0) throw Error("unknown label " + value.dump());
  return clip.range_of(label);
}

std::vector<FrameRange> read_ranges(const Json& value, const ClipClass& clip) {
  // [2, 5] is one range, while [2, 5, 9] is three single frames and [[2, 5], 9] is a range and a
  // frame.
  const bool is_pair =
      value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
  if (is_pair || !value.is_array()) return {read_range(value, clip)};
  std::vector<FrameRange> ranges;
  for (const Json& item : value) ranges.push_back(read_range(item, clip));
  return ranges;
}

void read_art(const Json& value, int length, Placement& placement, ArtStore& art) {
  const auto shape = [&art](const std::string& name) {
    return name.empty() ? nullptr : &art.get(name);
  };
  if (value.is_array()) {
    // One entry for each item, in order; an empty name leaves its entry null.
    for (const Json& item : value) placement.art_by_frame.push_back(shape(item.get<std::string>()));
    return;
  }
  constexpr std::string_view kFrameMark = "{frame}";
  const auto name = value.get<std::string>();
  if (name.find(kFrameMark) == std::string::npos) {
    placement.graphic = &art.get(name);
    return;
  }
  // With a length of 3, "run{frame}" stands for run1, run2 and run3. A frame on which the
  // placement is not present gets null, so no art is asked for there.
  for (int frame = 1; frame <= length; ++frame) {
    std::string named = name;
    for (std::size_t at = 0; (at = named.find(kFrameMark)) != std::string::npos;) {
      named.replace(at, kFrameMark.size(), std::to_string(frame));
    }
    placement.art_by_frame.push_back(placement.present_on(frame) ? shape(named) : nullptr);
  }
}

int read_start_frame(const Json& value, const ClipClass* placed) {
  if (!placed) throw Error("only a clip has a frame");
  return read_range(value, *placed).first;
}

Placement read_placement(const Json& json, const ClipClass& clip, Ease ease, ClipReader& classes) {
  // A child with `children` doubles as the definition of a nameless clip, so the clip fields are
  // allowed in it only then.
  check_fields(json, {kPlacementFields, kStateFields, kTextFields, kPolygonFields,
                      json.contains("children") ? Names(kClipFields) : Names()});
  if (std::ranges::count_if(kContentFields, [&](auto name) { return json.contains(name); }) > 1) {
    throw Error("it shows more than one thing");
  }
  Placement placement{.name = json.value("name", ""),
                      .graphic = read_graphic(json),
                      .rest = read_state(json, {}),
                      .solid = json.value("solid", false)};
  // The order of these steps matters. The frames come before the art, since read_art asks
  // present_on. The clip comes before `frame`, which is looked up in the placed clip and not in
  // `clip`. The keys come last, as they build on the rest and ask whether the placement shows art.
  if (const Json* frames = field(json, "frames")) placement.frames = read_ranges(*frames, clip);
  if (const Json* window = field(json, "window")) placement.window = read_rect(*window);
  if (const Json* art = field(json, "art")) read_art(*art, clip.length, placement, classes.art());
  if (const Json* name = field(json, "clip")) {
    placement.clip = classes.clip_class(name->get<std::string>());
  }
  if (json.contains("children")) placement.clip = classes.nameless_class(json);
  if (const Json* frame = field(json, "frame")) {
    placement.start_frame = read_start_frame(*frame, placement.clip.get());
  }
  if (const Json* keys = field(json, "keys")) {
    // `ease` is the default of the clip that holds this child; an `ease` beside `children` has no
    // say here.
    read_keys(*keys, clip.length, ease, placement, classes.art());
  }
  return placement;
}

void add_copies(Placement placement, const Json* repeat, ClipClass& clip) {
  // read_frame serves as a plain range check: the count must be a whole number from 1 to
  // kMostCopies.
  const int count = repeat ? read_frame(repeat->at(0), kMostCopies) : 1;
  const Vec2 step = repeat ? read_point({repeat->at(1), repeat->at(2)}) : Vec2{};
  for (int copy = 0; copy < count; ++copy) {
    // Added before it moves, so a repeat of [3, 10, 0] puts the copies 0, 10 and 20 to the side of
    // the rest. The keys move as well because each holds a complete look, not a change from the
    // rest.
    clip.placements.push_back(placement);
    placement.rest.position = placement.rest.position + step;
    for (Keyframe& key : placement.keys) key.look.position = key.look.position + step;
  }
}

void link_carriers(const std::vector<std::string>& carrier_names, ClipClass& clip) {
  auto& placements = clip.placements;
  for (std::size_t i = 0; i < placements.size(); ++i) {
    if (carrier_names[i].empty()) continue;
    // The first placement of that name is taken, so what rides on a repeated child rides on its
    // first copy. Since all children are listed by now, a carrier may come later than what it
    // carries.
    const auto found = std::ranges::find(placements, carrier_names[i], &Placement::name);
    if (found == placements.end()) {
      throw Error(fmt::format(R"("on" names the unknown child "{}")", carrier_names[i]));
    }
    placements[i].carrier = static_cast<int>(found - placements.begin());
    // Walked after each new link, so a ring is caught by the link that closes it: with a on b and
    // b on a, the second link leads from b to a and back to b. A negative carrier ends the walk.
    for (int link = placements[i].carrier; link >= 0; link = placements[link].carrier) {
      if (link == static_cast<int>(i)) throw Error('"' + placements[i].name + "\" carries itself");
    }
  }
}

}  // namespace

void read_placements(const Json& definition, ClipClass& clip, ClipReader& classes) {
  const Json* children = field(definition, "children");
  if (!children) return;
  if (!children->is_array()) throw Error(R"("children" is not a list)");
  std::vector<std::string> carrier_names;
  int number = 0;
  for (const Json& child : *children) {
    ++number;
    try {
      add_copies(read_placement(child, clip, default_ease(definition), classes),
                 field(child, "repeat"), clip);
      // Gives the same `on` to each copy just added, which keeps this list in step with the
      // placements for link_carriers.
      carrier_names.resize(clip.placements.size(), child.value("on", ""));
    } catch (const std::exception& error) {
      // Errors of the JSON library are caught here as well, so they too say which child they come
      // from. A nameless child goes by its place in the list, counted from 1.
      const Json* name = field(child, "name");
      throw Error(
          fmt::format("child {}: {}", name ? name->dump() : std::to_string(number), error.what()));
    }
  }
  link_carriers(carrier_names, clip);
}

}  // namespace platform::reader
