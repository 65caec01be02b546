#include "shell/util/res/file_tree.h"

#include <algorithm>
#include <utility>

#include "platform/core/error.h"

namespace shell {

void FileTree::addFile(const std::string& name, std::string bytes) {
  std::string parent = "/";
  fileList.try_emplace(parent);
  if (name.ends_with('/')) {
    for (std::size_t slash = 0; (slash = name.find('/', slash + 1)) != std::string::npos;) {
      const std::string prefix = name.substr(0, slash + 1);
      fileList.try_emplace(prefix);
      list_in(std::exchange(parent, prefix), prefix);
    }
  } else {
    if (const std::size_t slash = name.rfind('/'); slash != std::string::npos)
      parent = name.substr(0, slash + 1);
    list_in(parent, name);
  }
  if (!bytes.empty()) {
    fileList[name] = std::move(bytes);
  } else if (!isDirectory(name)) {
    fileList[name] = Directory();
  }
}

FileTree::Directory FileTree::list(const std::string& name) const {
  return isDirectory(name) ? std::get<Directory>(fileList.at(name)) : Directory();
}

bool FileTree::isDirectory(const std::string& name) const {
  return contains(name) && std::holds_alternative<Directory>(fileList.at(name));
}

std::string FileTree::bytes_of(const std::string& name) const {
  return contains(name) && !isDirectory(name) ? std::get<std::string>(fileList.at(name)) : "";
}

void FileTree::list_in(const std::string& directory, const std::string& child) {
  if (!isDirectory(directory))
    throw platform::Error("no directory \"" + directory + "\" for " + child);
  auto& children = std::get<Directory>(fileList.at(directory));
  if (std::ranges::count(children, child) == 0) children.push_back(child);
}

}  // namespace shell
