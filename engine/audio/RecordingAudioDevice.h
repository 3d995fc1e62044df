#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace ck {

/// One sound that was started.
struct PlayedSound {
  std::string clip;     // the clip's name
  float volume = 1;     // the volume it was started at
  double time = 0;      // real seconds since launch (0 when no engine runs)
  long long frame = 0;  // the engine's frame count then
};

/// The silent device: plays nothing and remembers every sound started, for headless runs and tests.
class RecordingAudioDevice : public AudioDevice {
 public:
  void Play(const AudioClip& clip, float volume) override;
  void StopAll() override {}
  bool IsAudible() const override { return false; }

  /// Every sound started so far, oldest first.
  const std::vector<PlayedSound>& plays() const { return plays_; }
  void Clear() { plays_.clear(); }

 private:
  std::vector<PlayedSound> plays_;
};

}  // namespace ck
