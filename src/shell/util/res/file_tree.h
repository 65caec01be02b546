#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace shell {

/// Files in memory. A name that ends in "/" is a directory, and "/" is the root.
class FileTree {
 public:
  using Directory = std::vector<std::string>;

  /// Empty bytes make a directory. A file's directory must be there already.
  void addFile(const std::string& name, std::string bytes);
  /// A directory's children, in the order of adding.
  Directory list(const std::string& name) const;
  bool isDirectory(const std::string& name) const;
  bool contains(const std::string& name) const { return fileList.contains(name); }
  /// Empty for a directory.
  std::string bytes_of(const std::string& name) const;

 private:
  void list_in(const std::string& directory, const std::string& child);

  std::map<std::string, std::variant<Directory, std::string>> fileList;
};

}  // namespace shell
