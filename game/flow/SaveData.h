#pragma once

#include <cstdint>
#include <tuple>

#include "engine/storage/JsonRecord.h"
#include "game/flow/UserDateTime.h"

namespace curvekick {

/// The player's persistent state: the two device switches, the coins and the last login bonus. One
/// record lives in memory for the whole process (i()); SaveDataManager loads it and writes it back.
class SaveData {
 public:
  /// The one in-memory record; never replaced, loads overwrite its fields in place.
  static SaveData& i();

  bool isOffSE = false;                         ///< sound effects switched off
  bool isOffVibration = false;                  ///< vibration switched off
  std::int32_t coinCount = 0;                   ///< coins owned
  UserDateTime receivedLoginBonusUserDateTime;  ///< local time of the last login bonus

  /// The stored form, members in this order.
  static constexpr auto Fields = std::make_tuple(
      ck::Field("isOffSE", &SaveData::isOffSE), ck::Field("isOffVibration", &SaveData::isOffVibration),
      ck::Field("coinCount", &SaveData::coinCount),
      ck::Field("receivedLoginBonusUserDateTime", &SaveData::receivedLoginBonusUserDateTime));

 private:
  friend class ProcessState;  // resets the one record
  static SaveData _i;
};

}  // namespace curvekick
