#pragma once

namespace ck {

class AudioClip;

/// Where sounds go: a real output (SdlAudioDevice) or a silent one that records what played
/// (RecordingAudioDevice). Reached through Audio::Current().
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Starts the clip once from its beginning, mixed over whatever is playing; `volume` 1 is as recorded.
  virtual void Play(const AudioClip& clip, float volume) = 0;
  /// Cuts every sound that is playing.
  virtual void StopAll() = 0;
  /// True when sounds reach a speaker.
  virtual bool IsAudible() const = 0;
};

}  // namespace ck
