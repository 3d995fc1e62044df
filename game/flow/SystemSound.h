#pragma once

#include <cstdint>
#include <string>

namespace curvekick {

/// One entry of the vibration list: a system-sound identifier and a label for authors.
struct SystemSound {
  std::int32_t systemSoundID = 0;
  std::string name;
};

}  // namespace curvekick
