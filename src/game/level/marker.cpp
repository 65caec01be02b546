/*
 * Converts a marker from the metres and degrees of a level file to a clip in editor pixels, and a
 * clip back to a place in the world in metres and radians. The two functions undo each other, so
 * scale and origin must stay the same in both.
 */
#include "game/level/marker.h"

#include "game/level/records.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

/// The world's origin, in editor pixels.
constexpr Vec2 kEditorOrigin{320, 160};

}  // namespace

ClipPtr make_marker_clip(const Marker& marker) {
  const Vec2 half = marker.size * kEditorPixelsPerMetre / 2;
  const auto clip = std::make_shared<Clip>();
  clip->name = marker.name;
  clip->set_graphic(std::make_shared<const platform::Polygon>(
      platform::Polygon::box(platform::Rect::between(-half, half))));
  clip->set_position(marker.at * kEditorPixelsPerMetre + kEditorOrigin);
  clip->set_rotation(marker.rotation);
  clip->set_alpha(marker.alpha);
  return clip;
}

Place place_of(const platform::DisplayObject& marker) {
  const platform::Rect& box = marker.local_bounds();
  // The size is taken before rotation, and a mirrored clip's negative scale still gives a positive
  // size.
  const Vec2 size{box.width * std::abs(marker.scale_x()), box.height * std::abs(marker.scale_y())};
  return {.at = (marker.position() - kEditorOrigin) / kEditorPixelsPerMetre,
          .half = size / kEditorPixelsPerMetre / 2,
          .angle = platform::to_radians(marker.rotation())};
}

}  // namespace game
