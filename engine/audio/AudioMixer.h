#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace ck {

class AudioClip;

/// Sums the voices that are playing into stereo float frames. Not thread-safe: the device that owns it
/// serialises Play and Mix.
class AudioMixer {
 public:
  /// Voices beyond this many drop the oldest one.
  static constexpr std::size_t kMaxVoices = 32;

  /// Adds a voice playing `clip` once from its start at `volume`; an empty clip adds nothing.
  void Play(const AudioClip& clip, float volume);
  /// Writes `frames` stereo frames into `out` (2 * frames floats): the sum of every voice, clipped to
  /// [-1, 1], silence where nothing plays. Voices that reach their clip's end are removed.
  void Mix(float* out, std::size_t frames);
  void StopAll() { voices_.clear(); }
  std::size_t activeVoices() const { return voices_.size(); }

 private:
  struct Voice {
    std::shared_ptr<const std::vector<float>> samples;
    std::size_t position = 0;  // index of the next sample (not frame)
    float volume = 1;
  };
  std::vector<Voice> voices_;
};

}  // namespace ck
