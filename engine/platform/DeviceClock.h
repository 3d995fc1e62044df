#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ck {

/// A civil date and time of the device's local clock, to the second.
struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

/// The device's local wall-clock time. By default it reads the system clock; a headless run may pin
/// the time at launch, and then the clock advances with the run's (unscaled) game time, so the same
/// scenario sees the same times. (Not "Clock": the tween module's Clock names its time bases.)
class DeviceClock {
 public:
  /// Local date and time now.
  static LocalDateTime LocalNow();
  /// From now on LocalNow() is `atLaunch` plus the unscaled game seconds since launch.
  static void SetLaunchTime(const LocalDateTime& atLaunch);
  /// Back to the system clock.
  static void UseSystemClock();
  /// True while the launch time is pinned.
  static bool IsPinned();

  /// Parses "YYYY-MM-DDTHH:MM:SS" (a space also separates date and time); nullopt when malformed.
  static std::optional<LocalDateTime> Parse(std::string_view text);
  /// True for a date that exists (years 1 to 9999) and a time of 00:00:00 to 23:59:59.
  static bool IsValid(const LocalDateTime& time);
  /// "YYYY-MM-DDTHH:MM:SS".
  static std::string Format(const LocalDateTime& time);
  /// Seconds since 1970-01-01 00:00:00 of the same clock (no time zone is involved).
  static long long ToSeconds(const LocalDateTime& time);
  /// Inverse of ToSeconds.
  static LocalDateTime FromSeconds(long long seconds);
};

}  // namespace ck
