/*
 * Walks live objects and the timelines of their classes, multiplying scales on the way down, and
 * lists each drawable thing with the scale it is met at. The walk over objects takes what is there
 * now and enters a clip's class only if its timeline will run on by itself. The walk over classes
 * follows every placement, and both end in the overload for a single graphic, which drops repeats.
 */
#include "platform/display/art_plan.h"

#include "platform/display/clip.h"
#include "platform/display/clip_class.h"

namespace platform {
namespace {

Vec2 times(Vec2 a, Vec2 b) { return {std::abs(a.x * b.x), std::abs(a.y * b.y)}; }

// Each axis keeps its own maximum, so the result may match no single key: scales (2, 1) and (1, 3)
// give (2, 3). Carriers multiply in, up the whole chain.
Vec2 largest_scale_of(const ClipClass& clip, const Placement& placement) {
  Vec2 scale = placement.keys.empty() ? placement.rest.scale : Vec2{};
  for (const Keyframe& key : placement.keys) {
    scale = {std::max(scale.x, std::abs(key.look.scale.x)),
             std::max(scale.y, std::abs(key.look.scale.y))};
  }
  // What is placed at no size is there for code to grow.
  if (scale == Vec2{}) scale = {1, 1};
  if (placement.carrier < 0) return scale;
  return times(scale, largest_scale_of(clip, clip.placements[placement.carrier]));
}

// A new clip counts as playing until its first frame's stop has run.
bool runs_on(const Clip& clip) {
  return clip.playing() && clip.total_frames() > 1 &&
         std::ranges::count(clip.clip_class()->stops, clip.frame()) == 0;
}

}  // namespace

void ArtPlan::add(const DisplayObject& object, Vec2 scale) {
  add(object.graphic(), scale);
  for (const auto& child : object.children()) add(*child, times(scale, child->look().scale));
  const auto* clip = dynamic_cast<const Clip*>(&object);
  if (clip && runs_on(*clip)) add(*clip->clip_class(), scale);
}

void ArtPlan::add(const ClipClass& clip_class, Vec2 scale) {
  // A class used in many places is walked once for each scale.
  if (!is_new(&clip_class, scale)) return;
  for (const Placement& placement : clip_class.placements) {
    const Vec2 inner = times(scale, largest_scale_of(clip_class, placement));
    if (placement.clip) add(*placement.clip, inner);
    // Each text field makes its own copy of a placement's text.
    if (placement.shows_art()) add(placement.graphic, inner);
    for (const Art* art : placement.art_by_frame) add(art, inner);
    for (const Keyframe& key : placement.keys) add(key.art, inner);
  }
}

void ArtPlan::add(const Graphic& graphic, Vec2 scale) {
  const void* thing = nullptr;
  if (const auto* art = std::get_if<const Art*>(&graphic)) thing = *art;
  if (const auto* text = std::get_if<std::shared_ptr<const Text>>(&graphic)) thing = text->get();
  if (const auto* shape = std::get_if<std::shared_ptr<const Polygon>>(&graphic))
    thing = shape->get();
  // An unset graphic leaves the pointer null and is dropped here, as is anything scaled to zero on
  // both axes.
  if (thing && scale != Vec2{} && is_new(thing, scale)) items_.push_back({graphic, scale});
}

bool ArtPlan::is_new(const void* thing, Vec2 scale) {
  // Scales must match exactly to count as repeats: the same art at 1 and at 2 makes two items.
  return seen_.emplace(thing, scale.x, scale.y).second;
}

}  // namespace platform
