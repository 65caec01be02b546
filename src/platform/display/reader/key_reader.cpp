/*
 * Builds the keyframes of placements, either from a child's own keys or from poses that set
 * several children at one frame. Both ways end in read_key, which works out each look from the
 * placement's rest and not from the key before it. read_pose_keys needs the clip's placements and
 * their own keys to be in place, since it checks names against them and passes over those that
 * already have keys.
 */
#include "platform/display/reader/key_reader.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "platform/core/error.h"

namespace platform::reader {
namespace {

constexpr std::string_view kKeyFields[] = {"ease"};
constexpr int kLongestPoseChain = 32;

Ease ease_of(const Json& object, Ease fallback) {
  const Json* name = field(object, "ease");
  return name ? ease_named(name->get<std::string>()) : fallback;
}

Keyframe read_key(int frame, const Json& state, Ease ease, const Placement& placement,
                  ArtStore& art) {
  if (state.is_object()) check_fields(state, {kStateFields, kKeyFields});
  const Json* shape = field(state, "art");
  if (shape && !placement.shows_art()) throw Error("a key changes the art of a child without art");
  return {.frame = frame,
          .look = read_state(state, placement.rest),
          .art = shape ? &art.get(shape->get<std::string>()) : nullptr,
          .ease = ease_of(state, ease)};
}

// The pose as an object, with all that it takes from other poses.
Json whole_pose(const Json& pose, const Json* poses, int depth = 0) {
  // A name and a `from` each count as a step, so a ring of poses ends in this error instead of
  // endless recursion.
  if (depth > kLongestPoseChain) throw Error("a pose starts from itself");
  if (pose.is_string()) {
    const Json* named = poses ? field(*poses, pose.get<std::string>()) : nullptr;
    if (!named) throw Error("unknown pose " + pose.dump());
    return whole_pose(*named, poses, depth + 1);
  }
  const Json* from = field(pose, "from");
  Json whole = from ? whole_pose(*from, poses, depth + 1) : Json::object();
  // The pose's own entries replace the inherited ones whole: {"arm": 10, "leg": 5} updated with
  // {"arm": 20} gives arm 20 and leg 5.
  whole.update(pose);
  // Left in, it would pass for the name of a child in posed_children.
  whole.erase("from");
  return whole;
}

std::set<std::string> posed_children(const std::map<int, Json>& poses, const ClipClass& clip) {
  std::set<std::string> names;
  for (const auto& [frame, pose] : poses) {
    for (const auto& item : pose.items()) names.insert(item.key());
  }
  names.erase("ease");
  for (const std::string& name : names) {
    if (std::ranges::count(clip.placements, name, &Placement::name) == 0) {
      throw Error(fmt::format(R"(a pose moves the unknown child "{}")", name));
    }
  }
  return names;
}

}  // namespace

Ease default_ease(const Json& definition) { return ease_of(definition, Ease::kLinear); }

void read_keys(const Json& keys, int length, Ease ease, Placement& placement, ArtStore& art) {
  for (const auto& item : keys.items()) {
    const int frame = read_frame_key(item.key(), length);
    placement.keys.push_back(read_key(frame, item.value(), ease, placement, art));
  }
  // The JSON object yields its keys in the order of their strings, "10" before "2", so they are
  // put in order of frame here.
  std::ranges::sort(placement.keys, {}, &Keyframe::frame);
}

void read_pose_keys(const Json& definition, ClipClass& clip, ArtStore& art) {
  const Json* keys = field(definition, "pose_keys");
  if (!keys) return;
  std::map<int, Json> poses;
  for (const auto& item : keys->items()) {
    poses[read_frame_key(item.key(), clip.length)] =
        whole_pose(item.value(), field(definition, "poses"));
  }
  const std::set<std::string> posed = posed_children(poses, clip);
  const Ease ease = default_ease(definition);
  const Json at_rest = 0;
  for (Placement& placement : clip.placements) {
    if (!posed.contains(placement.name) || !placement.keys.empty()) continue;
    for (const auto& [frame, pose] : poses) {
      // A child that only some of the poses mention gets a key at the others too. There its state
      // is a turn of 0, which puts it back at its rest. The map already yields the frames in
      // order, so no sort is needed.
      const Json* state = field(pose, placement.name);
      placement.keys.push_back(
          read_key(frame, state ? *state : at_rest, ease_of(pose, ease), placement, art));
    }
  }
}

}  // namespace platform::reader
