#pragma once

#include "shell/templates/app_frame_base.h"

namespace shell {

/// The wrapper of this game. It knows the game only as the class "GameRoot".
class frame02 : public AppFrameBase {
 public:
  explicit frame02(Services& shell);

 private:
  void load_game();
  void loadHandler();

  /// The game's own, so that its classes stay apart from the shell's.
  CodeDomain domain_;
};

}  // namespace shell
