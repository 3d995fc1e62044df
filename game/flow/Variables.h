#pragma once

#include "game/flow/ScreenState.h"

namespace curvekick {

/// Process-wide game state shared by play code and the screens.
class Variables {
 public:
  /// The current screen; Game at process start. Assigning it is how play code moves the game on.
  static inline ScreenState screenState = ScreenState::Game;
};

}  // namespace curvekick
