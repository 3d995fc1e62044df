/*
 * Binds the scene field names "volume" and "mute" to the AudioSource members that hold them.
 */
#include "engine/audio/RegisterAudioComponents.h"

#include "engine/audio/AudioSource.h"

namespace ck {

void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.Register<AudioSource>("AudioSource")
      .Field("volume", &AudioSource::volume)
      .Field("mute", &AudioSource::mute);
}

}  // namespace ck
