/*
 * Parses the command line, draws either a contact sheet of clips or one level without a window,
 * and writes the result as a PNG. Naming a level decides which of the two is drawn; scale,
 * background and output serve both. The game's data goes to a temporary folder that lasts as long
 * as the run.
 */
#include <cstdlib>

#include "app/command_line.h"
#include "platform/core/error.h"
#include "platform/render/window.h"
#include "platform/storage/files.h"
#include "sheet/contact_sheet.h"
#include "sheet/level_sheet.h"

namespace {

namespace fs = std::filesystem;

/// A data folder of its own: not the player's, and not that of a sheet drawn beside it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "tundrafox-sheet-XXXXXX";
    // mkdtemp replaces the six X's in the string's own buffer, so the pattern holds the real name
    // only after this call.
    if (!::mkdtemp(pattern.data())) throw platform::Error("cannot make " + pattern);
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, which a destructor must
    // not do.
    fs::remove_all(path_, ignored);
  }
  // A copy would remove the same folder while the other object still used it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The options are bound by reference, so they must outlive parsing. Whatever isn't given keeps the
// default from its struct.
void add_sheet_options(CLI::App& line, sheet::SheetOptions& options) {
  line.add_option("subjects", options.subjects,
                  "Clip classes, patterns ('auto*') or art (file#id)");
  line.add_option("--frames", options.frames, "Frames, ranges (3-9), labels, 'all' or 'labels'")
      ->delimiter(',');
  // Zero would keep the loops over frames and ticks from ever advancing.
  line.add_option("--step", options.step, "Show every Nth frame or tick")
      ->check(CLI::PositiveNumber);
  line.add_option("--play", options.play, "Follow the children's animation for N ticks")
      ->check(CLI::Range(0, 2000));
  line.add_option("--set", options.child_frames,
                  "Stop children on a frame: gorm=run,gorm.hlava=125")
      ->delimiter(',');
  line.add_option("--hide", options.hidden, "Hide these children")->delimiter(',');
  line.add_option("--scale", options.scale, "Pixels to the unit (default: fit the cell)");
  // "250x200" is split at the x, and exactly two numbers are required because the layout reads
  // both by index.
  line.add_option("--cell", options.cell, "Cell size (250x200)")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(40, 8192));
  line.add_option("--columns", options.columns, "Cells in a row (6)")->check(CLI::Range(1, 200));
  line.add_option("--background", options.background, "A colour such as #a9cde6");
  line.add_flag("--shapes", options.shapes, "Show body shapes, the origin and named points");
}

void add_level_options(CLI::App& line, sheet::LevelSheetOptions& options) {
  line.add_option("--level", options.level, "Draw this day (3) or label (g11) in place of clips");
  // Either absent or exactly four numbers: draw_level_sheet tests only for empty before it reads
  // all four.
  line.add_option("--region", options.region, "Only this part of it, in metres: x,y,width,height")
      ->delimiter(',')
      ->expected(4);
  line.add_option("--after", options.after, "Play it for N frames first")
      ->check(CLI::Range(0, 10000));
  line.add_flag("--bare", options.bare, "Leave out its shapes, joints, names and ruler");
}

}  // namespace

int main(int argc, char** argv) {
  app::CommandLine line("tundrafox-sheet",
                        "Draws clips or a level to a PNG, for looking at content.");
  sheet::SheetOptions options;
  std::filesystem::path output = "sheet.png";
  sheet::LevelSheetOptions level;
  add_sheet_options(line, options);
  add_level_options(line, level);
  line.add_option("-o,--output", output, "The PNG to write (sheet.png)");

  return line.run(argc, argv, [&] {
    platform::Log log;
    const auto painter = platform::make_headless_painter();
    // Starting a level writes to the store.
    const ScratchFolder data;
    // Declared last and so destroyed first, while the folder, the painter it points to and the log
    // still exist.
    platform::Runtime runtime(log, {.app_dir = line.app_dir, .data_dir = data.path()});
    runtime.painter = painter.get();
    const platform::Picture picture =
        level.level.empty() ? draw_contact_sheet(runtime, options)
                            : draw_level_sheet(runtime, level, options.scale,
                                               platform::Colour::parse(options.background));
    // Reached only once drawing and encoding have succeeded, so a failed run leaves an earlier PNG
    // alone.
    platform::write_file_atomically(output, picture.encode_png());
    // Script errors give exit code 1 even though the picture has been written.
    return log.script_errors() > 0 ? 1 : 0;
  });
}
