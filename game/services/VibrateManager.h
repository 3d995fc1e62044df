#pragma once

namespace curvekick {

/// Short vibration pulses as feedback for game events, through the platform's vibration plug-in
/// (ck::VibrationPlugin). Honours the player's vibration switch and never sends two pulses closer than
/// limitSec of real time, however often it is asked. Static members only.
class VibrateManager {
 public:
  static inline float soundsSec = 0.045f;  ///< one pulse, seconds (45 ms)
  static inline float limitSec =
      0.095f;  ///< the window after a pulse in which requests are dropped, real seconds

  /// One pulse for event `index` of VibrateSettingSO::systemSounds, unless vibration is switched off or
  /// a pulse went out less than limitSec ago (then the request is dropped, not queued). An index outside
  /// the list throws ck::IndexOutOfRangeError and opens no window.
  static void Play(int index);

  /// True while the window after the last pulse is open.
  static bool isLimitVibration();

  /// Back to the state of a new process (no window open).
  static void Reset();

 private:
  static inline bool isLimitVibration_ = false;
  static inline double limitStartedAt_ = 0;  // real seconds of the engine's clock at the last pulse
};

}  // namespace curvekick
