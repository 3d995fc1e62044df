/*
 * Holds the advertisement rule, the date conversions, the login-bonus check and a focal-length
 * formula. OpenLoginBonus ties several together: it validates the saved time, compares it with the
 * device clock and only then changes the shared screen value. The functions keep no state of their
 * own.
 */
#include "game/flow/Utils.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/render/Screen.h"
#include "game/flow/SaveData.h"
#include "game/flow/Variables.h"

namespace curvekick::VantorTemplate {

// The bands are tested from the top down, so each needs just its lower bound: 30 is due, 31 is
// not, 32 is.
bool Utils::IsShowInterstitial(int stageNum) {
  if (stageNum > 50) return true;
  if (stageNum >= 31) return stageNum % 2 == 0;
  if (stageNum >= 6) return stageNum % 3 == 0;
  return false;
}

ck::LocalDateTime Utils::UserDateTimeToDateTime(const UserDateTime& udt) {
  const ck::LocalDateTime dt{udt.year, udt.month, udt.day, udt.hour, udt.minute, udt.second};
  if (!ck::DeviceClock::IsValid(dt)) {
    // Six ints of up to 11 characters, five separators and the terminator need 72 bytes at most.
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", udt.year, udt.month, udt.day, udt.hour,
                  udt.minute, udt.second);
    throw std::out_of_range(std::string(text) + " is not a valid date and time");
  }
  return dt;
}

UserDateTime Utils::DateTimeToUserDateTime(const ck::LocalDateTime& dt) {
  return UserDateTime{dt.year, dt.month, dt.day, dt.hour, dt.minute, dt.second};
}

void Utils::OpenLoginBonus() {
  const ck::LocalDateTime received = UserDateTimeToDateTime(SaveData::i().receivedLoginBonusUserDateTime);
  if (isOpenLoginBonus(ck::DeviceClock::LocalNow(), received)) Variables::screenState = ScreenState::Login;
}

bool Utils::isOpenLoginBonus(const ck::LocalDateTime& nowDateTime,
                             const ck::LocalDateTime& receivedDateTime) {
  constexpr long long kDay = 24 * 60 * 60;
  // Measures elapsed time, not calendar days: a bonus taken at 10:00 opens again at 10:00 the next
  // day, not at midnight.
  return ck::DeviceClock::ToSeconds(receivedDateTime) + kDay <= ck::DeviceClock::ToSeconds(nowDateTime);
}

float Utils::FocalLength(float fov, float aperture) {
  // Halves the angle and converts degrees to radians.
  const float t = std::tan(fov * 0.5f * 0.017453292f);
  const float r = static_cast<float>(ck::Screen::height()) / static_cast<float>(ck::Screen::width());
  return (0.5f / (t / aperture)) * r;
}

}  // namespace curvekick::VantorTemplate
