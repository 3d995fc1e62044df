#pragma once

#include <cstddef>
#include <vector>

#include "engine/platform/DeviceClock.h"
#include "game/flow/UserDateTime.h"

namespace curvekick::VantorTemplate {

/// Stateless helpers shared by the screens: safe indexing, the interstitial rule, conversions between
/// the save record's UserDateTime and the device's local date-time, the daily login-bonus clock and a
/// camera focal length.
class Utils {
 public:
  /// True when `index` is below 0 or not below the array's length.
  template <class T>
  static bool IsIndexOutOfRange(const std::vector<T>& list, int index) {
    return index < 0 || list.size() < static_cast<std::size_t>(index) + 1;
  }
  /// The element at `index` into `value` and true; T's default into `value` and false when out of range.
  template <class T>
  static bool TryGetValue(const std::vector<T>& array, int index, T& value) {
    if (IsIndexOutOfRange(array, index)) {
      value = T();
      return false;
    }
    value = array[static_cast<std::size_t>(index)];
    return true;
  }

  /// Whether a full-screen advertisement is due after stage `stageNum`: never up to 5, every third stage
  /// from 6 to 30, every even one from 31 to 50, every stage above 50.
  static bool IsShowInterstitial(int stageNum);

  /// The record's date and time as a local date-time. Throws std::out_of_range when it is not a real
  /// calendar date and time (an all-zero record, a 31st of February, hour 24 ...).
  static ck::LocalDateTime UserDateTimeToDateTime(const UserDateTime& udt);
  /// A new record of the date-time's six fields.
  static UserDateTime DateTimeToUserDateTime(const ck::LocalDateTime& dt);

  /// Sets the current screen to Login when 24 hours or more have passed on the device's clock since
  /// the save record's last login bonus; otherwise changes nothing. Throws std::out_of_range (and
  /// changes nothing) when the record's time is not a valid date.
  static void OpenLoginBonus();

  /// Focal length of a camera with vertical field of view `fov` (degrees) and `aperture`, scaled by the
  /// screen's height over its width.
  static float FocalLength(float fov, float aperture);

 private:
  /// True when `receivedDateTime` plus exactly 24 hours is not later than `nowDateTime`.
  static bool isOpenLoginBonus(const ck::LocalDateTime& nowDateTime,
                               const ck::LocalDateTime& receivedDateTime);
};

}  // namespace curvekick::VantorTemplate
