/*
 * Covers a block with a grid of square tiles, centred on the block's origin. The size in metres
 * becomes whole columns and rows, and each cell's place in that grid picks its tile class. A block
 * smaller than one tile in either direction gets no tiles.
 */
#include "game/level/tiles.h"

#include "game/level/records.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

// 5 / 3.2 = 1.5625 metres, so a block 3.125 metres wide has two columns.
constexpr double kTileMetres = 5 / kEditorPixelsPerMetre;
constexpr double kPitch = 16;
constexpr double kMostTiles = 10'000;

// The margin keeps a size of exactly so many tiles from rounding down to one fewer.
int tiles_in(double metres) { return platform::to_int(metres / kTileMetres + 1e-9); }

// The left edge is tested first, so a single column gets left pieces only.
std::string_view tile_class(int column, int row, int columns, int rows) {
  const bool left = column == 0;
  if (!left && column < columns - 1) return "stredko";
  if (rows == 1) return left ? "roh_lh1" : "roh_ph1";
  if (row == 0) return left ? "roh_lh" : "roh_ph";
  if (row == rows - 1) return left ? "roh_ld" : "roh_pd";
  return "stredko";
}

}  // namespace

void lay_tiles(platform::Library& library, Clip& block, Vec2 size, int type) {
  const int columns = tiles_in(size.x);
  const int rows = tiles_in(size.y);
  // The leading 1.0 makes the product a double, which can't overflow as an int would.
  if (1.0 * columns * rows > kMostTiles) throw platform::Error("the block has too many tiles");
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const ClipPtr tile = library.make(tile_class(column, row, columns, rows));
      tile->goto_and_stop(type);
      tile->set_scale(0.8);
      // Three columns stand at -16, 0 and 16; two stand at -8 and 8.
      tile->set_position(Vec2{column - (columns - 1) / 2.0, row - (rows - 1) / 2.0} * kPitch);
      block.add_child(*tile);
    }
  }
}

}  // namespace game
