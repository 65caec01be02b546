#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/error.h"
#include "platform/display/display_object.h"

namespace shell {

/// The proxy through which a game reaches the shell by names.
class QVAPI {
 public:
  using Value = std::variant<std::monostate, bool, std::string, platform::DisplayObject*>;
  using Arguments = std::vector<Value>;
  using Method = std::function<Value(const Arguments&)>;

  void addMethod(const std::string& name, Method method) { _api[name] = std::move(method); }
  /// Another name for what `alias_of` names now.
  void addMethod(const std::string& name, const std::string& alias_of) {
    _api[name] = get(alias_of);
  }

  /// Both throw Error for a name that nothing is registered under.
  Value call(const std::string& name, const Arguments& arguments = {}) const {
    const Method method = get(name);
    if (!method) throw platform::Error("qvapi has no \"" + name + '"');
    return method(arguments);
  }
  void set(const std::string& property, Value value) const {
    call("set_" + property, {std::move(value)});
  }

  Method get(const std::string& name) const {
    const auto method = _api.find(name);
    return method == _api.end() ? nullptr : method->second;
  }
  bool has(const std::string& name) const { return get(name) != nullptr; }

 private:
  std::map<std::string, Method> _api;
};

}  // namespace shell
