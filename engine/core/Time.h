#pragma once

namespace ck {

/// The clocks of the running engine. Scaled time follows the time scale; unscaled (real) time does not.
/// Inside FixedUpdate and the physics step, DeltaTime() is the fixed step.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;         // seconds, game time
  static constexpr float kMaximumDeltaTime = 0.3333333f;  // seconds; longer frames are cut to this

  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime() { return kFixedDeltaTime; }
  /// Scaled seconds since launch.
  static double Now();
  /// Real seconds since launch.
  static double UnscaledNow();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static long long FrameCount();
  static bool InFixedStep();
};

}  // namespace ck
