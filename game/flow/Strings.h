#pragma once

#include <string>

namespace curvekick {

/// Names the game shares with its scenes, animation controllers and the persistent store.
class Strings {
 public:
  Strings() = default;

  static inline const std::string KEY_SAVE_DATA = "save";  ///< store key of the save record
  /// Store key of the last stored save text that could not be read whole, kept from being overwritten.
  static inline const std::string KEY_UNREADABLE_SAVE_DATA = "save.unreadable";
  static inline const std::string SOCCERBALL = "SoccerBall";  ///< tag of the soccer ball
  static inline const std::string PLAYER = "Player";          ///< tag of the kicker
  static inline const std::string GOAL = "Goal";              ///< tag of the goal
  static inline const std::string CAR = "Car";                ///< tag of cars
  static inline const std::string DEFEATED = "Defeated";      ///< animation trigger
  static inline const std::string CELEBRATE = "Celebrate";    ///< animation trigger: the kicker after a goal
  static inline const std::string BARRIER = "Barrier";        ///< tag of barriers
  static inline const std::string PUSH = "Push";              ///< animation trigger
  static inline const std::string IDLE = "Idle";              ///< animation trigger
  static inline const std::string PULL = "Pull";              ///< animation trigger
  static inline const std::string JUMP = "Jump";              ///< animation trigger
  static inline const std::string HAPPY = "Happy";            ///< animation trigger
  static inline const std::string CATCH = "Catch";            ///< animation trigger
  static inline const std::string ISRUNNING = "isRunning";    ///< animation bool parameter (lower-case i)
};

}  // namespace curvekick
