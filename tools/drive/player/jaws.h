#pragma once

#include "drive/player/reach.h"
#include "drive/player/thumbs.h"

namespace drive {

/// Works the right stick. Call one of `snap_at`, `pelt` and `burn` in every frame.
class Jaws {
 public:
  /// It snaps at prey once that has been within reach for `bite_delay` frames.
  Jaws(const Game& game, const Reach& reach, Thumbs& thumbs, int bite_delay)
      : game_(game), reach_(reach), thumbs_(thumbs), bite_delay_(bite_delay) {}

  /// A vehicle or an item, ready to be spat out.
  bool loaded() const;
  /// Neither biting nor holding nor chewing.
  bool free() const;

  /// Bites whichever of them comes within reach; chews or spits what it has caught.
  void snap_at(const std::vector<BodyPtr>& prey);
  /// Spits its load at the moment when that would hit. True when it did.
  bool pelt(const Body& target);
  void burn(const Body& target);

 private:
  /// False when the jaw is free for something new.
  bool finish_mouthful();
  void hold_head(int frame);

  const Game& game_;
  const Reach& reach_;
  Thumbs& thumbs_;
  int bite_delay_;
  int in_reach_for_ = 0;
};

}  // namespace drive
