#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"

namespace ck {

class AudioClip;

/// Plays clips for its object on the current audio device (Audio::Current()).
class AudioSource : public Component {
 public:
  float volume = 1;   // 0 to 1, scales every clip played here
  bool mute = false;  // a muted source starts nothing

  /// Plays `clip` once at volume * volumeScale, mixed over whatever is playing: overlapping one-shots
  /// all sound, none is cut. Nothing plays for a null or empty clip, or while the source is muted,
  /// disabled or on an inactive object.
  void PlayOneShot(const AudioClip* clip, float volumeScale = 1);
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1) {
    PlayOneShot(clip.get(), volumeScale);
  }

  std::string_view TypeName() const override { return "AudioSource"; }
};

}  // namespace ck
