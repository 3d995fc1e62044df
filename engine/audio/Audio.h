#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace ck {

/// The holder of the process's audio device: the app opens an SdlAudioDevice for windowed play; headless
/// runs and tests use a RecordingAudioDevice. Until one is set, Current() is a RecordingAudioDevice.
class Audio {
 public:
  /// The device in use.
  static AudioDevice& Current();
  /// Replaces the device in use; nullptr puts a fresh RecordingAudioDevice in its place.
  static void Set(std::unique_ptr<AudioDevice> device);
};

}  // namespace ck
