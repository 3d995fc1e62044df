#pragma once

#include "engine/platform/VibrationPlugin.h"

namespace ck {

/// The desktop's stand-in for the phone's vibrator: every pulse is reported as a `vibrate` event with its
/// `ms`, and, when made with rumble on, also rumbles the first connected game controller through SDL
/// (where there is none, the event alone is the pulse).
class DesktopVibrationPlugin : public VibrationPlugin {
 public:
  /// `rumble`: look for game controllers (windowed play); headless runs and tests leave it off.
  explicit DesktopVibrationPlugin(bool rumble = false);
  ~DesktopVibrationPlugin() override;
  DesktopVibrationPlugin(const DesktopVibrationPlugin&) = delete;
  DesktopVibrationPlugin& operator=(const DesktopVibrationPlugin&) = delete;

  void vibrate(int milliseconds) override;

 private:
  void Rumble(int milliseconds);

  bool rumble_ = false;
  void* controller_ = nullptr;  // SDL_GameController*, opened on the first pulse that finds one
};

}  // namespace ck
