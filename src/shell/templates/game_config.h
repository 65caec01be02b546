#pragma once

#include <string>
#include <vector>

#include "shell/util/res/res_manager.h"

namespace shell {

/// The preload list. It completes when each file that it names has been loaded or given up, one
/// after another.
class GameConfig : public Res {
 public:
  GameConfig(Context& context, std::string path, ResManager* resources)
      : Res(context, std::move(path)), resources_(*resources) {}

  /// Paths stand between commas and line ends; "#" begins a comment line.
  static std::vector<std::string> paths_in(std::string_view text);

  int errorCode = 0;

 private:
  void build() override;

  ResManager& resources_;
};

}  // namespace shell
