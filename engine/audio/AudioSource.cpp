/*
 * Passes one-shots to the current device with the source's volume applied.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace ck {

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
  if (!clip || clip->empty() || mute || !isActiveAndEnabled()) return;
  // Only `volume` is capped at 1; 0.5 at scale 3 plays at 1.5.
  Audio::Current().Play(*clip, std::clamp(volume, 0.0f, 1.0f) * std::max(volumeScale, 0.0f));
}

}  // namespace ck
