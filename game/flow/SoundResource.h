#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace curvekick {

/// One entry of the sound list: a clip (may be empty) and a label for authors.
struct SoundResource {
  std::shared_ptr<ck::AudioClip> audioClip;  ///< the clip; may be empty
  std::string name;                          ///< label for authors, not used in lookups
};

}  // namespace curvekick
