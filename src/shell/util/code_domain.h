#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/display/clip.h"

namespace shell {

/// Classes that can be made by name. A code module is a text of the lines `classes=A,B` and
/// `root=A`, which names classes linked into the program: no code is ever loaded.
class CodeDomain {
 public:
  using Classes = std::map<std::string, std::function<platform::ClipPtr()>, std::less<>>;

  /// A child domain also finds the classes of its parent.
  explicit CodeDomain(const Classes& linked, const CodeDomain* parent = nullptr)
      : linked_(linked), parent_(parent) {}

  struct Module {
    platform::ClipPtr content;
    /// Empty when the root is a plain clip.
    std::string root_class;
  };
  /// Adds the module's classes and makes its root. Throws Error when it is no module of this
  /// program.
  Module load(std::string bytes);
  /// Throws Error for a class that no module has added.
  platform::ClipPtr create(std::string_view class_name) const;
  CodeDomain child() const { return CodeDomain(linked_, this); }

 private:
  const Classes& linked_;
  const CodeDomain* parent_;
  Classes defined_;
};

}  // namespace shell
