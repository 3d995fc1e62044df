/*
 * Keeps one process-wide device pointer that is never null, so Current dereferences it unchecked;
 * a reference from Current is valid until the next Set.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/RecordingAudioDevice.h"

namespace ck {

namespace {

std::unique_ptr<AudioDevice>& Slot() {
  static std::unique_ptr<AudioDevice> device = std::make_unique<RecordingAudioDevice>();
  return device;
}

}  // namespace

AudioDevice& Audio::Current() { return *Slot(); }

void Audio::Set(std::unique_ptr<AudioDevice> device) {
  Slot() = device ? std::move(device) : std::make_unique<RecordingAudioDevice>();
}

}  // namespace ck
