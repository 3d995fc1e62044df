/*
 * Tells local time either from the system clock or from a pinned launch time plus elapsed game
 * time. Both modes share one process-wide Pin, which SetLaunchTime fills and UseSystemClock
 * resets. Pinned times are kept as a count of seconds, so ToSeconds and FromSeconds carry the
 * calendar arithmetic, while Parse and Format handle the text form.
 */
#include "engine/platform/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/Engine.h"

namespace ck {

namespace {

struct Pin {
  bool pinned = false;
  long long launchSeconds = 0;
};

Pin& ClockPin() {
  static Pin pin;
  return pin;
}

// Whole seconds of real game time since launch; the epsilon keeps 120 frames of 1/60 s at 2 s, not 1.
long long SecondsSinceLaunch() {
  return Engine::Exists() ? static_cast<long long>(std::floor(Engine::Current().unscaledNow() + 1e-6)) : 0;
}

}  // namespace

LocalDateTime DeviceClock::LocalNow() {
  const Pin& pin = ClockPin();
  if (pin.pinned) return FromSeconds(pin.launchSeconds + SecondsSinceLaunch());
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// Example: pinning 12:00:00 when 3 seconds have passed stores 11:59:57, so LocalNow gives 12:00:00
// at this moment and moves on from there.
void DeviceClock::SetLaunchTime(const LocalDateTime& atLaunch) {
  // The run has already started when a scenario is read: count from this moment's game time.
  ClockPin() = {true, ToSeconds(atLaunch) - SecondsSinceLaunch()};
}

void DeviceClock::UseSystemClock() { ClockPin() = {}; }

bool DeviceClock::IsPinned() { return ClockPin().pinned; }

std::optional<LocalDateTime> DeviceClock::Parse(std::string_view text) {
  LocalDateTime t;
  char sep = 0;
  int used = 0;
  const std::string s(text);
  // %n isn't counted among the 7 conversions; it stores how many characters were read. Comparing
  // that with the length rejects trailing text: "2024-05-01T10:00:00Z" fills all fields but stops
  // at 19 of 20.
  if (std::sscanf(s.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &sep, &t.hour,
                  &t.minute, &t.second, &used) != 7 ||
      used != static_cast<int>(s.size()) || (sep != 'T' && sep != ' '))
    return std::nullopt;
  if (!IsValid(t)) return std::nullopt;
  return t;
}

bool DeviceClock::IsValid(const LocalDateTime& t) {
  using namespace std::chrono;
  if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1) return false;
  const year_month_day ymd{year(t.year), month(static_cast<unsigned>(t.month)),
                           day(static_cast<unsigned>(t.day))};
  // ok() knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 doesn't.
  return ymd.ok() && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 &&
         t.second <= 59;
}

std::string DeviceClock::Format(const LocalDateTime& t) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return text;
}

long long DeviceClock::ToSeconds(const LocalDateTime& t) {
  using namespace std::chrono;
  const sys_days days{year(t.year) / month(static_cast<unsigned>(t.month)) /
                      day(static_cast<unsigned>(t.day))};
  return static_cast<long long>(days.time_since_epoch().count()) * 86400LL + t.hour * 3600LL +
         t.minute * 60LL + t.second;
}

LocalDateTime DeviceClock::FromSeconds(long long seconds) {
  using namespace std::chrono;
  long long dayCount = seconds / 86400;
  long long rest = seconds % 86400;
  // Division truncates toward zero, so times before 1970 need a borrow: -1 gives day 0 and rest
  // -1, corrected to day -1 and 86399, which is 1969-12-31 23:59:59.
  if (rest < 0) {
    rest += 86400;
    --dayCount;
  }
  const year_month_day ymd{sys_days{days{dayCount}}};
  return {static_cast<int>(ymd.year()),
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(rest / 3600),
          static_cast<int>(rest / 60 % 60),
          static_cast<int>(rest % 60)};
}

}  // namespace ck
