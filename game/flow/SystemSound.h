#pragma once

#include <cstdint>
#include <string>

namespace curvekick {

/// One entry of the vibration list: a system-sound identifier and a label for authors.
struct SystemSound {
  std::int32_t systemSoundID = 0;  ///< the system-sound identifier
  std::string name;                ///< label for authors
};

}  // namespace curvekick
