#pragma once

#include "game/flow/ScreenState.h"

namespace curvekick {

/// Process-wide game state shared by play code and the screens.
class Variables {
 public:
  /// The current screen; Game at process start. Assigning it is how play code moves the game on.
  static inline ScreenState screenState = ScreenState::Game;
  /// Balls the stage being played allows and how many of them were kicked, as the kick controller
  /// counts them; the game overlay shows what is left. 0 allowed: no kick controller has started.
  static inline int allowedBallCount = 0;
  static inline int kickedBallCount = 0;
  /// Sideways distance (world units) the curve moved the ball that cleared the stage, 0 before a clear.
  static inline float clearBallCurve = 0.0f;
};

}  // namespace curvekick
