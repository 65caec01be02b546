/*
 * Adds drawings and text to a display tree as ordinary child objects, for the two kinds of sheet.
 * The marker functions read global positions, so a clip must be in its final place before they
 * run.
 */
#include "sheet/overlay.h"

#include <utility>

#include "platform/display/text_field.h"

namespace sheet {
namespace {

using namespace platform;

constexpr Colour kShapeColour = Colour::from_rgb(0xff00c8);
constexpr int kVertexMarkers = 16;

void add_dot(DisplayObject& stage, Vec2 at, Colour colour) {
  add_polygon(stage, Polygon::box({at.x - 2, at.y - 2, 4, 4}, colour));
}

void add_points(DisplayObject& stage, const DisplayObject& object) {
  for (const auto& child : object.children()) {
    add_points(stage, *child);
    // Vertex markers are left out here because add_markers joins them into outlines.
    if (child->name.empty() || child->name.starts_with("bbbb")) continue;
    // Only a named child that has nothing to show gets a dot, in blue.
    if (child->local_bounds().empty()) add_dot(stage, child->global_position(), {0, 0, 1});
  }
}

}  // namespace

void add_polygon(DisplayObject& parent, Polygon polygon) {
  const auto object = std::make_shared<DisplayObject>();
  object->set_graphic(std::make_shared<const Polygon>(std::move(polygon)));
  parent.add_child(*object);
}

void add_outline(DisplayObject& parent, std::vector<Vec2> points, Colour colour) {
  add_polygon(parent, {.points = std::move(points), .stroke = colour, .stroke_width = 1.5});
}

void add_caption(DisplayObject& parent, std::string text, Vec2 at) {
  const auto field =
      std::make_shared<TextField>(Text{std::move(text), {.size = 13, .outline = 1.5}});
  field->set_position(at);
  parent.add_child(*field);
}

void add_markers(DisplayObject& stage, const DisplayObject& clip) {
  std::vector<Vec2> quad;
  for (int i = 1; i <= kVertexMarkers; ++i) {
    const DisplayObject* marker = clip.find_object("bbbb" + std::to_string(i));
    // The first gap in the numbering ends the search.
    if (!marker) break;
    quad.push_back(marker->global_position());
    // Every four markers close one outline and empty the list: 1 to 4, then 5 to 8. With six
    // markers, the last two draw nothing.
    if (quad.size() == 4) add_outline(stage, std::exchange(quad, {}), kShapeColour);
  }
  add_points(stage, clip);
  add_dot(stage, clip.global_position(), {1, 0, 0});
}

}  // namespace sheet
