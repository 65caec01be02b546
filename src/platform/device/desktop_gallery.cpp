/*
 * Saves pictures as PNG files named by date and number, in the user's pictures folder or the app's
 * data folder. The pictures folder is looked up anew on each call, so has_album() and
 * add_to_album() follow the environment as it is then.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <fstream>

#include "platform/device/desktop.h"
#include "platform/runtime.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// As the desktop's user-dirs.dirs names it; empty for a user without a home.
fs::path pictures_folder() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return {};
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::ifstream dirs((config && *config ? fs::path(config) : fs::path(home) / ".config") /
                     "user-dirs.dirs");
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(dirs, line);) {
    if (!line.starts_with(kKey)) continue;
    // The last quote closes the value: XDG_PICTURES_DIR="$HOME/Bilder" gives $HOME/Bilder, and
    // cutting five characters leaves /Bilder to join to the home path.
    const std::string value = line.substr(kKey.size(), line.rfind('"') - kKey.size());
    return value.starts_with("$HOME") ? home + value.substr(5) : value;
  }
  // Also reached without a user-dirs.dirs, since a stream that failed to open yields no lines.
  return fs::path(home) / "Pictures";
}

class DesktopGallery : public Gallery {
 public:
  explicit DesktopGallery(Runtime& runtime) : runtime_(runtime) {}

  bool has_album() const override { return !pictures_folder().empty(); }
  void add_to_album(const Picture& picture) override {
    save(pictures_folder(), picture.encode_png());
  }
  void offer_file(const std::string& bytes) override { save(runtime_.storage.data_dir(), bytes); }

 private:
  void save(const fs::path& folder, const std::string& png) const {
    fs::path file;
    std::error_code ignored;
    // The empty path forces a first round; with numbers 1 and 2 taken, 3 is used. A failing check
    // counts as "not there" and ends the loop.
    for (int number = 1; file.empty() || fs::exists(file, ignored); ++number) {
      file = folder / fmt::format("tundrafox-{}-{}.png", today(), number);
    }
    write_file_atomically(file, png);
    runtime_.log.write("picture saved as " + file.string());
  }

  Runtime& runtime_;
};

}  // namespace

std::unique_ptr<Gallery> make_desktop_gallery(Runtime& runtime) {
  return std::make_unique<DesktopGallery>(runtime);
}

}  // namespace platform
