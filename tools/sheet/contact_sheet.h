#pragma once

#include <string>
#include <vector>

#include "platform/runtime.h"

namespace sheet {

struct SheetOptions {
  /// Class names, patterns of them, or art references.
  std::vector<std::string> subjects;
  /// Frames, ranges ("3-9"), labels, "all" or "labels".
  std::vector<std::string> frames{"1"};
  int step = 1;
  /// Also shows each frame after up to this many ticks of its children's animation.
  int play = 0;
  /// "path=frame" or "path=label".
  std::vector<std::string> child_frames;
  std::vector<std::string> hidden;
  /// 0 fits each subject into its cells.
  double scale = 0;
  std::vector<int> cell{250, 200};
  int columns = 6;
  std::string background = "#a9cde6";
  bool shapes = false;
};

/// A grid of clips, frame by frame.
platform::Picture draw_contact_sheet(platform::Runtime& runtime, const SheetOptions& options);

}  // namespace sheet
