/*
 * Keeps voices in start order and adds each one into the output from its own read position.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace ck {

void AudioMixer::Play(const AudioClip& clip, float volume) {
  if (clip.empty()) return;
  if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
  voices_.push_back({clip.samples(), 0, std::max(volume, 0.0f)});
}

void AudioMixer::Mix(float* out, std::size_t frames) {
  const std::size_t count = frames * 2;
  std::fill(out, out + count, 0.0f);
  for (Voice& voice : voices_) {
    const std::vector<float>& samples = *voice.samples;
    // Finished voices are erased after each mix and empty clips never enter, so this unsigned
    // subtraction cannot wrap.
    const std::size_t n = std::min(count, samples.size() - voice.position);
    for (std::size_t i = 0; i < n; ++i) out[i] += samples[voice.position + i] * voice.volume;
    voice.position += n;
  }
  std::erase_if(voices_, [](const Voice& v) { return v.position >= v.samples->size(); });
  // Clipping waits for the full sum: 0.8 + 0.7 - 0.6 gives 0.9, not 0.4.
  for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace ck
