#pragma once

#include <vector>

#include "game/flow/SettingsAsset.h"
#include "game/flow/SoundResource.h"

namespace curvekick {

/// The sound-effect list; a sound index is a position in `resources` (0 is the clear sound).
class SoundResourceSO : public SettingsAsset<SoundResourceSO> {
 public:
  static constexpr const char* kResourcePath = "VantorAssets/SoundResourceSO";  ///< under Resources/

  std::vector<SoundResource> resources;  ///< the sounds, by index
};

}  // namespace curvekick
