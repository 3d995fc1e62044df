#pragma once

#include <tuple>

#include "game/flow/SettingsAsset.h"

namespace curvekick {

/// Game-wide settings; none are read yet.
class GameSettingSO : public SettingsAsset<GameSettingSO> {
 public:
  static constexpr const char* kResourcePath = "VantorAssets/GameSettingSO";  ///< under Resources/
};

}  // namespace curvekick
