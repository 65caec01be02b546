/*
 * Works out the default folders: the assets from the executable's own path, the saves from the
 * environment.
 */
#include "app/folders.h"

#include <cstdlib>

namespace app {

namespace fs = std::filesystem;

fs::path default_app_dir() {
  std::error_code ignored;
  const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  // From /usr/bin the first place gives /usr/share/tundrafox, taken only if it holds clips.
  for (const char* place : {"../share/tundrafox", "../../assets"}) {
    if (fs::exists(folder / place / "clips", ignored)) return (folder / place).lexically_normal();
  }
  return "assets";
}

fs::path default_data_dir() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative or empty value is passed over, and HOME decides.
  if (data && *data == '/') return fs::path(data) / "tundrafox";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/tundrafox";
}

}  // namespace app
