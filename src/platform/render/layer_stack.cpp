/*
 * Paints a frame's layers while skipping pixels that nearer layers hide. draw() goes through the
 * stack twice: from the top down, cull() records in a shared grid of cells what is covered so far
 * and cuts each large layer into patches; then the layers are painted from the bottom up. An empty
 * patch list means everywhere, so a layer with nothing to show must be marked hidden instead.
 * Textures are held by plain pointer, and must live from add() until draw() has returned.
 */
#include "platform/render/layer_stack.h"

#include "platform/core/numbers.h"

namespace platform {
namespace {

// Cutting up a layer smaller than this saves less than it costs.
constexpr double kFewestCells = 12;
// A polygon's smoothed edge, and a mitre of its stroke, reach past its bounds.
constexpr double kRimPixels = 2;

Rect pixel_box(const Layer& layer) {
  if (Texture* const* texture = std::get_if<Texture*>(&layer.shape))
    return layer.matrix.apply((*texture)->box());
  const Polygon& polygon = *std::get<1>(layer.shape);
  const Rect box = layer.matrix.apply(polygon.bounds());
  // Enough for the painter's longest mitre, which is twice the distance to the stroke's outer
  // edge. A stroke 5 pixels wide fades out 3 from its line, so a mitre reaches 6, within 2 + 5.
  const double rim = kRimPixels + polygon.stroke_width * layer.matrix.largest_scale();
  return {box.x - rim, box.y - rim, box.width + 2 * rim, box.height + 2 * rim};
}

Cells hidden_by(const Polygon& polygon, const Matrix& matrix, double cell_side) {
  // An open outline has no fill, and a gradient that is translucent at either end lets lower
  // layers through.
  if (!polygon.closed || polygon.fill_top.a < 1 || polygon.fill_bottom.a < 1)
    return Cells(cell_side);
  std::vector<Vec2> outline;
  for (const Vec2 point : polygon.points) outline.push_back(matrix.apply(point));
  return Cells::within(cell_side, outline);
}

}  // namespace

void LayerStack::draw(Vec2 size) {
  // A whole number of the 4 x 4 blocks in which a software renderer works.
  const double cell_side = 4 * std::ceil(std::max(size.x, size.y) / Cells::kAcross / 4);
  Cells hidden(cell_side);
  // Nearest first: a layer can be cut only by what lies above it.
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry)
    cull(*entry, cell_side, hidden);

  limit_to(Rect::between({}, size));
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const Entry& entry : entries_) {
    if (!entry.hidden) draw(entry);
  }
  // The last layer leaves its own clip behind, which would cut off whatever is drawn next.
  limit_to(Rect::between({}, size));
  entries_.clear();
}

void LayerStack::cull(Entry& entry, double cell_side, Cells& hidden) {
  const Layer& layer = entry.layer;
  const Rect box = pixel_box(layer).overlap(layer.view);
  Cells shown = Cells::meeting(cell_side, box);
  shown.remove(hidden);
  entry.hidden = shown.empty();
  // A small layer is dropped when wholly hidden, but otherwise drawn whole, and it hides nothing.
  // With cells of 16 pixels the limit is 12 x 256 = 3072, so a box of 50 x 60 stays uncut.
  if (entry.hidden || box.width * box.height < kFewestCells * cell_side * cell_side) return;

  Cells solid(cell_side);
  if (Texture* const* texture = std::get_if<Texture*>(&layer.shape)) {
    // The patches of a turned texture would meet at hairline cracks.
    if (layer.matrix.b != 0 || layer.matrix.c != 0) return;
    const Matrix to_own = layer.matrix.inverse();
    solid = shown.sift([&](const Rect& cell) { return (*texture)->cover(to_own.apply(cell)); });
    // Sifting may leave no cells, and the empty patch list would then read as everywhere.
    entry.hidden = shown.empty();
  } else {
    solid = hidden_by(*std::get<1>(layer.shape), layer.matrix, cell_side);
  }
  // A cell that sticks out of the view is painted in part only, so it can't count as covered.
  solid.keep(Cells::within(cell_side, layer.view));
  if (layer.alpha >= 1 && std::holds_alternative<Texture*>(layer.shape)) {
    shown.remove(solid);
    entry.opaque = solid.boxes();
  }
  entry.patches = shown.boxes();
  // Added last, so that the layer doesn't hide itself. A translucent layer hides nothing.
  if (layer.alpha >= 1) hidden.add(solid);
}

void LayerStack::draw(const Entry& entry) {
  const auto& [shape, matrix, alpha, effect, view, stepped] = entry.layer;
  if (Texture* const* texture = std::get_if<Texture*>(&shape)) {
    limit_to(view);
    if (!entry.opaque.empty()) (*texture)->draw_opaque(matrix, entry.opaque, effect, stepped);
    // Both lists empty means an uncut layer, drawn everywhere; with only opaque patches the work
    // is already done.
    if (!entry.patches.empty() || entry.opaque.empty())
      (*texture)->draw(matrix, entry.patches, alpha, effect, stepped);
    return;
  }
  if (entry.patches.empty()) {
    limit_to(view);
    polygons_.draw(std::get<1>(shape), matrix, alpha, effect);
  }
  // Each patch on its own: a software renderer scans all of a triangle's box that is let through.
  for (const Rect& patch : entry.patches) {
    const Rect shown = patch.overlap(view);
    if (shown.empty()) continue;
    limit_to(shown);
    polygons_.draw(std::get<1>(shape), matrix, alpha, effect);
  }
}

void LayerStack::limit_to(const Rect& view) {
  const auto whole = [](double value) { return to_int(std::round(value)); };
  // Rounds the edges and not the size, so that patches sharing an edge share a pixel boundary.
  const SDL_Rect pixels{whole(view.x), whole(view.y), whole(view.right()) - whole(view.x),
                        whole(view.bottom()) - whole(view.y)};
  SDL_RenderSetClipRect(renderer_, &pixels);
}

}  // namespace platform
