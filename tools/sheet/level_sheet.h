#pragma once

#include <string>
#include <vector>

#include "platform/runtime.h"

namespace sheet {

struct LevelSheetOptions {
  /// A day's number or its label.
  std::string level;
  /// x, y, width and height in metres; empty for all that lies between the bounds.
  std::vector<double> region;
  /// Frames to play first, to see whether things stay where they were put.
  int after = 0;
  /// Only the art: no shapes, joints, names or ruler.
  bool bare = false;
};

/// A level as the game builds it, seen from afar. A `scale` of 0 chooses one that fits.
platform::Picture draw_level_sheet(platform::Runtime& runtime, const LevelSheetOptions& options,
                                   double scale, platform::Colour background);

}  // namespace sheet
