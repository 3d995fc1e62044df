#pragma once

#include <vector>

#include "tools/texgen/Pictures.h"

namespace texgen {

/// The login reward screen's pictures: "login_wheel" (eight wedges, the first centred at the top, then
/// clockwise 45 degrees apart, as the amount labels stand), "login_pointer" and "coin".
std::vector<Picture> MakeRewardPictures();

/// The sound and vibration switch pictures: "switch_se_on", "switch_se_off", "switch_vibration_on",
/// "switch_vibration_off".
std::vector<Picture> MakeSwitchPictures();

}  // namespace texgen
