/*
 * Appends an entry for each Play, empty clips included, stamped with the engine's unscaled time
 * and frame count if an engine exists.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace ck {

void RecordingAudioDevice::Play(const AudioClip& clip, float volume) {
  PlayedSound played{.clip = clip.name(), .volume = volume};
  if (Engine::Exists()) {
    played.time = Engine::Current().unscaledNow();
    played.frame = Engine::Current().frameCount();
  }
  plays_.push_back(std::move(played));
}

}  // namespace ck
