#pragma once

#include <vector>

#include "game/flow/SettingsAsset.h"
#include "game/flow/SystemSound.h"

namespace curvekick {

/// The vibration patterns, as system-sound identifiers.
class VibrateSettingSO : public SettingsAsset<VibrateSettingSO> {
 public:
  static constexpr const char* kResourcePath = "VantorAssets/VibrateSettingSO";  ///< under Resources/

  std::vector<SystemSound> systemSounds;  ///< the patterns, by index
};

}  // namespace curvekick
