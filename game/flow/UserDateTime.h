#pragma once

#include <cstdint>
#include <tuple>

#include "engine/storage/JsonRecord.h"

namespace curvekick {

/// A local wall-clock date and time without time zone, as the save record stores it. All zero after
/// construction, which is not a valid calendar date.
struct UserDateTime {
  std::int32_t year = 0;
  std::int32_t month = 0;   // 1 to 12
  std::int32_t day = 0;     // 1 to 31
  std::int32_t hour = 0;    // 0 to 23
  std::int32_t minute = 0;  // 0 to 59
  std::int32_t second = 0;  // 0 to 59

  static constexpr auto Fields =
      std::make_tuple(ck::Field("year", &UserDateTime::year), ck::Field("month", &UserDateTime::month),
                      ck::Field("day", &UserDateTime::day), ck::Field("hour", &UserDateTime::hour),
                      ck::Field("minute", &UserDateTime::minute), ck::Field("second", &UserDateTime::second));

  friend bool operator==(const UserDateTime&, const UserDateTime&) = default;
};

}  // namespace curvekick
