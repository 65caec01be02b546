/*
 * Makes a uniquely named folder under the system's temporary directory and removes it on
 * destruction.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/core/error.h"

namespace test_support {

TempDir::TempDir() {
  // `mkdtemp` replaces the X's in place, so this must be a writable string.
  std::string pattern = std::filesystem::temp_directory_path() / "tundrafox-XXXXXX";
  if (!mkdtemp(pattern.data())) throw platform::Error("cannot make " + pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  // Keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::write(std::string_view relative, std::string_view bytes) const {
  const std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  // The flush brings a write error out here.
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
    throw platform::Error("cannot write " + file.string());
  }
  return file;
}

}  // namespace test_support
