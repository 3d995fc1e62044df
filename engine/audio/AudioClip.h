#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ck {

/// A sound loaded into memory in the mixer's format: 32-bit float, stereo interleaved, 44100 Hz.
/// An empty clip is valid and plays nothing. The samples are shared, so a playing voice keeps them alive
/// even when the clip itself is dropped.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;  // frames per second
  static constexpr int kChannels = 2;

  /// Reads a WAV file and converts it to the mixer's format; nullptr (and one logged error) when it
  /// cannot. The clip is named after the file without its extension ("clear" for sounds/clear.wav).
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path);
  /// As Load, but puts the reason in `error` instead of logging it.
  static std::shared_ptr<AudioClip> TryLoad(const std::filesystem::path& path, std::string& error);

  /// A clip from samples already in the mixer's format (stereo interleaved; an odd last value is dropped).
  AudioClip(std::string name, std::vector<float> interleavedStereo);

  const std::string& name() const { return name_; }
  /// Number of stereo frames.
  std::size_t frames() const { return samples_->size() / kChannels; }
  /// Length in seconds.
  double length() const { return static_cast<double>(frames()) / kSampleRate; }
  bool empty() const { return frames() == 0; }
  /// The interleaved samples, shared with every voice that plays them.
  const std::shared_ptr<const std::vector<float>>& samples() const { return samples_; }

 private:
  std::string name_;
  std::shared_ptr<const std::vector<float>> samples_;
};

}  // namespace ck
