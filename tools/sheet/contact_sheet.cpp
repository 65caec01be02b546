/*
 * Draws chosen frames of clips, or single pieces of art, into a captioned grid and captures it as
 * a picture. Each subject pattern is resolved to names, each name to a list of cells, and each
 * list is laid out before the next is made. The running cell count passes through all subjects, so
 * the grid goes on without a gap and its final value gives the size of the picture.
 */
#include "sheet/contact_sheet.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <cstdio>

#include "platform/core/error.h"
#include "platform/core/numbers.h"
#include "platform/display/clip_class.h"
#include "sheet/overlay.h"

namespace sheet {
namespace {

using namespace platform;

constexpr double kCaptionHeight = 18;
constexpr double kMargin = 6;
constexpr int kLongestSide = 8192;

struct Cell {
  ClipPtr clip;
  std::string caption;
};

// A '#' marks an art reference, which is passed on unmatched. For the rest, fnmatch returns
// non-zero on a mismatch, so erase_if keeps the names that match.
std::vector<std::string> matching_subjects(const Library& library, const std::string& pattern) {
  if (pattern.find('#') != std::string::npos) return {pattern};
  std::vector<std::string> names = library.class_names();
  std::erase_if(names, [&](const auto& name) { return fnmatch(pattern.c_str(), name.c_str(), 0); });
  if (names.empty()) throw Error("no clip class matches \"" + pattern + '"');
  return names;
}

FrameRange range_named(const ClipClass& clip, const std::string& word) {
  if (word == "all") return {1, clip.length};
  FrameRange range;
  // For a clip of 10 frames, "7-99" reads two numbers and gives 7 to 10, while "5" reads one and
  // gives 5 to 5. A word that begins with a number never gets as far as the label lookup.
  if (const int read = std::sscanf(word.c_str(), "%d-%d", &range.first, &range.last); read > 0) {
    return {std::max(range.first, 1), std::min(read == 1 ? range.first : range.last, clip.length)};
  }
  if (clip.frame_of(word) == 0)
    throw Error(fmt::format(R"("{}" has no label "{}")", clip.name, word));
  return clip.range_of(word);
}

std::vector<int> chosen_frames(const ClipClass& clip, const SheetOptions& options) {
  std::vector<int> frames;
  for (const std::string& word : options.frames) {
    if (word == "labels") {
      for (const FrameName& label : clip.labels) frames.push_back(label.first);
      continue;
    }
    const auto [first, last] = range_named(clip, word);
    // A range whose start lies beyond its end adds no frames. The step must be positive, or this
    // loop would not finish.
    for (int frame = first; frame <= last; frame += options.step) frames.push_back(frame);
  }
  return frames;
}

void arrange(Clip& clip, const SheetOptions& options) {
  for (const std::string& setting : options.child_frames) {
    const std::size_t equals = setting.find('=');
    Clip* child = clip.find(setting.substr(0, equals));
    // The same settings apply to every subject, so a child that this one lacks is passed over and
    // not treated as an error.
    if (!child || !child->clip_class()) continue;
    child->goto_and_stop(range_named(*child->clip_class(), setting.substr(equals + 1)).first);
  }
  for (const std::string& path : options.hidden) {
    if (DisplayObject* child = clip.find_object(path)) child->set_visible(false);
  }
}

Cell make_cell(Runtime& runtime, const std::string& name, int frame, int ticks,
               const SheetOptions& options) {
  const ClipPtr clip = runtime.library.make(name);
  runtime.stage->add_child(*clip);
  clip->goto_and_stop(frame);
  Playhead& playhead = runtime.library.playhead();
  playhead.run_scripts();
  // Comes after the frame's scripts, so that they can't undo the chosen child frames and hidden
  // children before the ticks begin.
  arrange(*clip, options);
  for (int tick = 0; tick < ticks; ++tick) {
    playhead.begin_listener_round();
    playhead.advance(*clip);
  }
  // Frame 3 with the label "run" after 4 ticks ends in "3 run +4"; at 0 ticks the last part is
  // left out.
  return {clip, fmt::format("{} {} {}{}", name, frame, clip->label(),
                            ticks > 0 ? fmt::format(" +{}", ticks) : "")};
}

std::vector<Cell> cells_of(Runtime& runtime, const std::string& name, const SheetOptions& options) {
  if (name.find('#') != std::string::npos) {
    const auto clip = std::make_shared<Clip>();
    clip->set_graphic(&runtime.library.art().get(name));
    return {{clip, name}};
  }
  std::vector<Cell> cells;
  for (const int frame : chosen_frames(*runtime.library.clip_class(name), options)) {
    // With play 4 and step 2, each frame gets cells at 0, 2 and 4 ticks. Each cell is a new clip
    // played from its start, so the cells don't share state.
    for (int ticks = 0; ticks <= options.play; ticks += options.step) {
      cells.push_back(make_cell(runtime, name, frame, ticks, options));
    }
  }
  return cells;
}

// All cells of a subject share one framing, so that motion shows.
void lay_out(Stage& stage, const std::vector<Cell>& cells, int& index,
             const SheetOptions& options) {
  Rect bounds;
  for (const Cell& cell : cells) bounds = bounds.united(cell.clip->local_bounds());
  const Vec2 size{1.0 * options.cell[0], 1.0 * options.cell[1]};
  const Vec2 room = size - Vec2{2 * kMargin, 2 * kMargin + kCaptionHeight};
  // A cell of 250 by 200 leaves room for 238 by 170, so bounds of 476 by 170 are drawn at half
  // size. Empty bounds would mean dividing by zero.
  const double fit = bounds.empty() ? 1 : std::min(room.x / bounds.width, room.y / bounds.height);
  const double scale = options.scale > 0 ? options.scale : fit;
  for (const Cell& cell : cells) {
    // With 6 columns, index 7 falls in row 1, column 1, both counted from 0.
    const auto [row, column] = std::div(index++, options.columns);
    const Vec2 corner{column * size.x, row * size.y};
    cell.clip->set_scale(scale);
    // Puts the centre of the shared bounds, not of this clip, in the middle of the room, so a clip
    // that moves between frames is seen to move.
    cell.clip->set_position(corner + Vec2{kMargin, kMargin} + room / 2 - bounds.centre() * scale);
    stage.add_child(*cell.clip);
    // Markers are placed by global positions, so the clip must already be scaled, positioned and
    // on the stage.
    if (options.shapes) add_markers(stage, *cell.clip);
    add_caption(stage, cell.caption, corner + Vec2{kMargin, size.y - kCaptionHeight});
  }
}

}  // namespace

Picture draw_contact_sheet(Runtime& runtime, const SheetOptions& options) {
  Stage& stage = *runtime.stage;
  stage.scale_mode = ScaleMode::kNoScale;
  stage.align = StageAlign::kTopLeft;
  // Added first so that it lies beneath the cells, and as large as the largest sheet because the
  // final size isn't known yet.
  add_polygon(stage,
              Polygon::box({0, 0, kLongestSide, kLongestSide}, Colour::parse(options.background)));
  int count = 0;
  for (const std::string& pattern : options.subjects) {
    for (const std::string& name : matching_subjects(runtime.library, pattern)) {
      lay_out(stage, cells_of(runtime, name, options), count, options);
    }
  }
  const int width = std::min(count, options.columns) * options.cell[0];
  // Rounds up to whole rows: 8 cells in 6 columns make (8 + 5) / 6 = 2.
  const int height = (count + options.columns - 1) / options.columns * options.cell[1];
  if (count == 0 || std::max(width, height) > kLongestSide) {
    throw Error(fmt::format("{} cells don't make a sheet: choose other frames", count));
  }
  return runtime.painter->capture(stage, width, height);
}

}  // namespace sheet
