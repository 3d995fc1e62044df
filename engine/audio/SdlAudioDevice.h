#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace ck {

/// The speakers: an SDL audio device whose callback mixes the playing voices (AudioMixer).
class SdlAudioDevice : public AudioDevice {
 public:
  /// Opens the default output. When there is none, logs one error and returns the silent
  /// RecordingAudioDevice instead: a missing sound card never stops the game, and the audio libraries'
  /// own messages are kept off standard error meanwhile.
  static std::unique_ptr<AudioDevice> Open();

  struct State;
  /// Construction pass: only the class itself can make one.
  struct Key {
   private:
    friend class SdlAudioDevice;
    Key() = default;
  };
  /// Use Open(); the key keeps construction inside the class.
  SdlAudioDevice(Key, std::unique_ptr<State> state);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  void Play(const AudioClip& clip, float volume) override;
  void StopAll() override;
  bool IsAudible() const override { return true; }

 private:
  // The device, or nullptr with SDL's reason in `why`.
  static std::unique_ptr<AudioDevice> OpenQuietly(std::string& why);

  std::unique_ptr<State> state_;
};

}  // namespace ck
