#pragma once

// How a test launches the game without meeting the daily login wheel. The wheel opens once per launch
// when 24 hours have passed since the save record's last bonus, and the default record (a fresh data
// folder, or a stored record that leaves the date out) says 2000-01-01 00:00:00. So:
//   - a run of the binary adds NoLoginBonusArgs() (--now, which wins over a scenario's "now");
//   - an in-process run pins ck::DeviceClock to kNoLoginBonusTime (FlowRun does so by default).
// A test that wants the wheel gives its own "now" (and, if it likes, a record with its own date).

#include <string>
#include <vector>

#include "engine/platform/DeviceClock.h"

namespace ck::test {

/// Twelve hours after the default record's last bonus: no bonus is due, for the first 12 hours of a run.
inline constexpr const char* kNoLoginBonusNow = "2000-01-01T12:00:00";
inline const LocalDateTime kNoLoginBonusTime{2000, 1, 1, 12, 0, 0};

/// The options that keep a run of the binary clear of the login wheel.
inline std::vector<std::string> NoLoginBonusArgs() { return {"--now", kNoLoginBonusNow}; }

/// `args` followed by NoLoginBonusArgs() when they ask for a run; a command such as check-scenes (a
/// first argument that is not an option) launches nothing and is left as it is.
inline std::vector<std::string> WithoutLoginBonus(std::vector<std::string> args) {
  if (!args.empty() && args.front().rfind("--", 0) != 0) return args;
  for (std::string& a : NoLoginBonusArgs()) args.push_back(std::move(a));
  return args;
}

}  // namespace ck::test
