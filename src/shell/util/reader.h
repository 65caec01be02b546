#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace shell {

/// Cuts bytes into lines.
class Reader {
 public:
  explicit Reader(std::string bytes, std::string charset = "utf-8")
      : bytes_(std::move(bytes)), charset_(std::move(charset)) {}
  /// Nothing for a missing file.
  static std::optional<Reader> open(const std::filesystem::path& file);

  bool hasNextline() const { return position_ < bytes_.size(); }
  /// Up to and including the next CR or LF, as UTF-8.
  std::string readLine();

 private:
  std::string bytes_;
  std::string charset_;
  std::size_t position_ = 0;
};

}  // namespace shell
