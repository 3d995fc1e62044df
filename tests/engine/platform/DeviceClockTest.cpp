/*
 * Covers a clock that works in local calendar fields: text to fields and back, fields to seconds
 * since 1970 and back, and a pinned mode moved by engine frames. The first two tests call static
 * conversions that need no engine. The last pins a launch time, runs frames, and then hands the
 * clock back to the system.
 */
#include "engine/platform/DeviceClock.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace ck {
namespace {

TEST(DeviceClockTest, ParsesLocalTimesAndRejectsMalformedOnes) {
  EXPECT_EQ(DeviceClock::Parse("2026-12-22T09:00:00"), (LocalDateTime{2026, 12, 22, 9, 0, 0}));
  EXPECT_EQ(DeviceClock::Parse("2024-02-29 23:59:59"), (LocalDateTime{2024, 2, 29, 23, 59, 59}));
  // Each entry breaks one rule, such as a missing part, month 13, 29 February outside a leap year,
  // hour 24, a zone suffix or a wrong separator.
  for (const char* bad : {"", "2026-12-22", "2026-12-22T09:00", "2026-13-01T00:00:00", "2025-02-29T00:00:00",
                          "2026-04-31T00:00:00", "2026-01-01T24:00:00", "2026-01-01T00:60:00",
                          "2026-01-01T00:00:00Z", "2026-01-01X00:00:00", "tomorrow"})
    EXPECT_FALSE(DeviceClock::Parse(bad)) << bad;
}

TEST(DeviceClockTest, SecondsRoundTripAcrossMonthYearAndLeapDay) {
  EXPECT_EQ(DeviceClock::ToSeconds({1970, 1, 1, 0, 0, 0}), 0);
  // A negative count must borrow through every field, so division that truncates toward zero would
  // fail here.
  EXPECT_EQ(DeviceClock::FromSeconds(-1), (LocalDateTime{1969, 12, 31, 23, 59, 59}));
  const LocalDateTime cases[] = {
      {2024, 2, 28, 23, 59, 59}, {2024, 2, 29, 0, 0, 0}, {2026, 12, 31, 23, 59, 59}, {2000, 3, 1, 12, 30, 5}};
  for (const LocalDateTime& t : cases) {
    EXPECT_EQ(DeviceClock::FromSeconds(DeviceClock::ToSeconds(t)), t) << DeviceClock::Format(t);
    EXPECT_EQ(DeviceClock::Parse(DeviceClock::Format(t)), t);
  }
  // One day after the leap day's eve is the leap day; one more is March.
  EXPECT_EQ(DeviceClock::FromSeconds(DeviceClock::ToSeconds({2024, 2, 28, 10, 0, 0}) + 2 * 86400),
            (LocalDateTime{2024, 3, 1, 10, 0, 0}));
}

TEST(DeviceClockTest, APinnedClockAdvancesWithGameTimeOnly) {
  Engine engine;
  DeviceClock::SetLaunchTime({2026, 12, 31, 23, 59, 58});
  EXPECT_TRUE(DeviceClock::IsPinned());
  EXPECT_EQ(DeviceClock::LocalNow(), (LocalDateTime{2026, 12, 31, 23, 59, 58}));
  for (int i = 0; i < 150; ++i) engine.Frame(1.0 / 60.0);  // 2.5 s of game time
  // 58 s plus 2.5 s is 60.5 s, which carries into the new year; the half second is dropped.
  EXPECT_EQ(DeviceClock::LocalNow(), (LocalDateTime{2027, 1, 1, 0, 0, 0}));
  DeviceClock::UseSystemClock();
  EXPECT_FALSE(DeviceClock::IsPinned());
  EXPECT_GE(DeviceClock::LocalNow().year, 2024);
}

}  // namespace
}  // namespace ck
