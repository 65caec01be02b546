/*
 * Works out how a timeline looks on a given frame: which placements are present, their look
 * between keys and their art. Nothing here changes the definition, so the clips of a class can
 * share it. Keys, labels and scenes must be in frame order, because they are searched by halving.
 */
#include "platform/display/clip_class.h"

#include "platform/core/matrix.h"

namespace platform {
namespace {

// Visibility has no halfway value, so it stays that of the earlier key.
Look mix(const Look& from, const Look& to, double progress) {
  return {.position = from.position + (to.position - from.position) * progress,
          .scale = from.scale + (to.scale - from.scale) * progress,
          .rotation = from.rotation + (to.rotation - from.rotation) * progress,
          .alpha = from.alpha + (to.alpha - from.alpha) * progress,
          .visible = from.visible,
          .colour = from.colour == to.colour ? to.colour : mix(from.colour, to.colour, progress)};
}

// The key in force on a frame: the last one at or before it, else the first.
const Keyframe* key_at(const std::vector<Keyframe>& keys, int frame) {
  // With keys on 1 and 10, frame 5 finds 10 and steps back to 1. The list must not be empty.
  const auto next = std::ranges::upper_bound(keys, frame, {}, &Keyframe::frame);
  return &*(next == keys.begin() ? next : next - 1);
}

}  // namespace

bool Placement::present_on(int frame) const {
  return frames.empty() || std::ranges::any_of(frames, [frame](FrameRange range) {
           return range.first <= frame && frame <= range.last;
         });
}

Look Placement::look_on(int frame) const {
  if (keys.empty()) return rest;
  const Keyframe* key = key_at(keys, frame);
  // The look holds still up to the first key and from the last one on. Past this line there is a
  // next key on a later frame, so the division is never by zero.
  if (frame <= key->frame || key == &keys.back()) return key->look;
  const Keyframe* next = key + 1;
  // Keys on 10 and 20 put frame 15 at 5 / 10 = 0.5, before easing.
  const double time = static_cast<double>(frame - key->frame) / (next->frame - key->frame);
  return mix(key->look, next->look, eased(key->ease, time));
}

const Art* Placement::art_on(int frame) const {
  if (const Art* art = keys.empty() ? nullptr : key_at(keys, frame)->art) return art;
  // Frames count from 1: of three shapes, frame 5 shows index 4 % 3 = 1.
  if (!art_by_frame.empty()) return art_by_frame[(frame - 1) % art_by_frame.size()];
  const auto* art = std::get_if<const Art*>(&graphic);
  return art ? *art : nullptr;
}

int ClipClass::frame_of(std::string_view label) const {
  const auto found = std::ranges::find(labels, label, &FrameName::name);
  return found == labels.end() ? 0 : found->first;
}

FrameRange ClipClass::range_of(std::string_view label) const {
  const int first = frame_of(label);
  const auto next = std::ranges::upper_bound(labels, first, {}, &FrameName::first);
  // With labels on 1 and 10 and a length of 30, the ranges are 1 to 9 and 10 to 30.
  return {first, next == labels.end() ? length : next->first - 1};
}

Look ClipClass::look_of(const Placement& placement, int frame) const {
  Look look = placement.look_on(frame);
  if (placement.carrier < 0) return look;
  const Look carrier = look_of(placements[placement.carrier], frame);
  // Flipping one axis reverses the sense of turning: a carrier at 30 degrees with scale (-1, 1)
  // brings a child's 10 to 30 - 10 = 20. Flipping both is a half turn and reverses nothing.
  const bool mirrored = carrier.scale.x * carrier.scale.y < 0;
  look.position =
      Matrix::placing(carrier.position, carrier.scale, carrier.rotation).apply(look.position);
  look.rotation = carrier.rotation + (mirrored ? -look.rotation : look.rotation);
  look.scale = {look.scale.x * carrier.scale.x, look.scale.y * carrier.scale.y};
  return look;
}

const FrameName* name_at(const std::vector<FrameName>& names, int frame) {
  const auto next = std::ranges::upper_bound(names, frame, {}, &FrameName::first);
  return next == names.begin() ? nullptr : &*(next - 1);
}

}  // namespace platform
