/*
 * Reads the text or polygon that a placement describes and hands it out as a shared, constant
 * graphic. read_graphic picks the kind by the fields that are present, and the helpers rely on
 * that choice when they index those fields without a check. A polygon is read in two steps, first
 * its outline and then its paint.
 */
#include "platform/display/reader/graphic_reader.h"

#include "platform/core/error.h"

namespace platform::reader {
namespace {

void read_colour_into(Colour& colour, const Json& object, std::string_view name) {
  if (const Json* value = field(object, name)) colour = read_colour(*value);
}

TextAlign read_align(const std::string& name) {
  if (name == "left") return TextAlign::kLeft;
  if (name == "centre") return TextAlign::kCentre;
  if (name == "right") return TextAlign::kRight;
  throw Error("unknown alignment \"" + name + "\"");
}

Text read_text(const Json& placement) {
  TextStyle style;
  style.size = placement.value("size", style.size);
  // The size is read first because the default outline follows from it: a size of 24 gets an
  // outline of 2.
  style.outline = placement.value("outline", style.size / 12);
  style.width = placement.value("width", style.width);
  style.align = read_align(placement.value("align", "left"));
  style.one_line = placement.value("one_line", false);
  style.capitals = placement.value("capitals", false);
  if (style.size <= 0 || style.outline < 0 || style.width < 0) throw Error("a text without size");
  read_colour_into(style.colour, placement, "colour");
  read_colour_into(style.outline_colour, placement, "outline_colour");
  read_colour_into(style.background, placement, "background");
  return {placement["text"].get<std::string>(), style};
}

Polygon read_outline(const Json& placement) {
  if (const Json* box = field(placement, "box")) return Polygon::box(read_rect(*box));
  // `closed` also decides which field is read below, and how many points it needs: three for a
  // polygon, two for a line.
  Polygon polygon{.closed = placement.contains("polygon")};
  for (const Json& point : placement[polygon.closed ? "polygon" : "line"]) {
    polygon.points.push_back(read_point(point));
  }
  if (polygon.points.size() < (polygon.closed ? 3U : 2U)) throw Error("too few points");
  return polygon;
}

Polygon read_polygon(const Json& placement) {
  Polygon polygon = read_outline(placement);
  // A list gives the top and the bottom colour; a single colour is used for both.
  if (const Json* fill = field(placement, "fill")) {
    polygon.fill_top = read_colour(fill->is_array() ? fill->at(0) : *fill);
    polygon.fill_bottom = read_colour(fill->is_array() ? fill->at(1) : *fill);
  }
  read_colour_into(polygon.stroke, placement, "stroke");
  // Naming a stroke colour is enough to get a stroke of width 1; without one the width falls back
  // to 0.
  polygon.stroke_width = placement.value("stroke_width", placement.contains("stroke") ? 1.0 : 0.0);
  return polygon;
}

}  // namespace

Graphic read_graphic(const Json& placement) {
  if (placement.contains("text")) return std::make_shared<const Text>(read_text(placement));
  if (placement.contains("box") || placement.contains("polygon") || placement.contains("line")) {
    return std::make_shared<const Polygon>(read_polygon(placement));
  }
  // Not an error, since a placement may show art or a clip instead.
  return {};
}

}  // namespace platform::reader
