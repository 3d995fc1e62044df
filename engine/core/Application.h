#pragma once

#include <string>

namespace ck {

/// Application-wide switches and state.
class Application {
 public:
  /// Frames per second the main loop aims at in a window (headless runs use a fixed 1/60 s frame).
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool VSync();
  static void SetVSync(bool on);
  /// True in Debug and RelWithDebInfo builds (CMake build type), false in Release; tests may override.
  static bool IsDevelopmentBuild();
  static void SetDevelopmentBuild(bool value);
  static bool IsPaused();
  /// Tells every live component OnApplicationPause(paused); ignored when the state does not change.
  static void SetPaused(bool paused);
  /// Asks the main loop to end after this frame.
  static void Quit();
  static bool QuitRequested();
};

}  // namespace ck
