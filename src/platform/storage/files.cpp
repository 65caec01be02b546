#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/error.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const char* action, const fs::path& file) {
  const char* cause = std::strerror(errno);
  throw Error(fmt::format("cannot {} {}: {}", action, file.string(), cause));
}

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags)
      : path_(path), descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0) fail("open", path_);
  }
  ~OpenFile() { ::close(descriptor_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::string read_all() {
    std::string bytes;
    char block[1 << 16];
    while (const ssize_t count = ::read(descriptor_, block, sizeof block)) {
      if (count > 0) bytes.append(block, count);
      if (count < 0 && errno != EINTR) fail("read", path_);
    }
    return bytes;
  }

  void write_all(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
      if (count > 0) bytes.remove_prefix(count);
      if (count < 0 && errno != EINTR) fail("write", path_);
    }
  }

  void sync() {
    // Some file systems have nothing to sync for a folder.
    if (::fsync(descriptor_) != 0 && errno != EINVAL) fail("write", path_);
  }

 private:
  fs::path path_;
  int descriptor_;
};

fs::path make_folder_of(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw Error(fmt::format("cannot make {}: {}", folder.string(), error.message()));
  return folder;
}

}  // namespace

std::string read_file(const fs::path& file) { return OpenFile(file, O_RDONLY).read_all(); }

void write_file_atomically(const fs::path& file, std::string_view bytes) {
  const fs::path folder = make_folder_of(file);
  // Two copies of the app must not write into one draft.
  const fs::path draft = fmt::format("{}.{}.tmp", file.string(), ::getpid());
  try {
    OpenFile out(draft, O_WRONLY | O_CREAT | O_TRUNC);
    out.write_all(bytes);
    out.sync();
    if (::rename(draft.c_str(), file.c_str()) != 0) fail("replace", file);
  } catch (const Error&) {
    ::unlink(draft.c_str());
    throw;
  }
  OpenFile(folder, O_RDONLY | O_DIRECTORY).sync();
}

fs::path path_within(const fs::path& folder, std::string_view relative) {
  const fs::path path = fs::path(relative).lexically_normal();
  const bool has_nul = relative.find('\0') != std::string_view::npos;
  if (path.empty() || has_nul || path.is_absolute() || *path.begin() == "..") {
    throw Error(fmt::format("\"{}\" is not a path within {}", relative, folder.string()));
  }
  return folder / path;
}

}  // namespace platform
