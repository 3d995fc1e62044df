#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace curvekick {

/// One entry of the sound list: a clip (may be empty) and a label for authors.
struct SoundResource {
  std::shared_ptr<ck::AudioClip> audioClip;
  std::string name;
};

}  // namespace curvekick
