#include "shell/util/code_domain.h"

#include "platform/core/error.h"
#include "shell/util/properties.h"
#include "shell/util/strings.h"

namespace shell {

CodeDomain::Module CodeDomain::load(std::string bytes) {
  Properties module(Reader(std::move(bytes)), "=");
  if (!module.values.contains("classes")) throw platform::Error("not a code module");
  for (const std::string& name : split(module.values["classes"], ",")) {
    const auto linked = linked_.find(trim(name));
    if (linked == linked_.end()) throw platform::Error("this program has no class \"" + name + '"');
    defined_.insert(*linked);
  }
  const std::string root = module.values["root"];
  return {root.empty() ? std::make_shared<platform::Clip>() : create(root), root};
}

platform::ClipPtr CodeDomain::create(std::string_view class_name) const {
  if (const auto found = defined_.find(class_name); found != defined_.end()) return found->second();
  if (parent_) return parent_->create(class_name);
  throw platform::Error("no module has the class \"" + std::string(class_name) + '"');
}

}  // namespace shell
