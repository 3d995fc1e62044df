#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Log.h"

namespace ck {

// The mixer is shared with SDL's audio thread; SDL holds the device lock while the callback runs, and
// Play and StopAll take the same lock.
struct SdlAudioDevice::State {
  SDL_AudioDeviceID id = 0;
  AudioMixer mixer;

  static void Callback(void* self, Uint8* stream, int bytes) {
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * AudioClip::kChannels);
    static_cast<State*>(self)->mixer.Mix(reinterpret_cast<float*>(stream), frames);
  }
};

namespace {

// The libraries under SDL's audio (ALSA above all) print their own complaints to standard error while
// SDL looks for an output, a page of them on a machine without a sound card. Standard error goes to
// /dev/null while the device opens; SDL's reason reaches the log as one line.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

SdlAudioDevice::SdlAudioDevice(Key, std::unique_ptr<State> state) : state_(std::move(state)) {}

SdlAudioDevice::~SdlAudioDevice() {
  SDL_CloseAudioDevice(state_->id);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioDevice> SdlAudioDevice::Open() {
  std::string why;
  std::unique_ptr<AudioDevice> device;
  {
    QuietStderr quiet;
    device = OpenQuietly(why);
  }
  if (device) return device;
  Log::Error("audio: no sound output (" + why + "); the game plays silently");
  return std::make_unique<RecordingAudioDevice>();
}

std::unique_ptr<AudioDevice> SdlAudioDevice::OpenQuietly(std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return nullptr;
  }

  auto state = std::make_unique<State>();
  SDL_AudioSpec want{};
  want.freq = AudioClip::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = AudioClip::kChannels;
  want.samples = 1024;  // about 23 ms per callback
  want.callback = &State::Callback;
  want.userdata = state.get();
  // No allowed changes: SDL converts our format to whatever the hardware wants.
  state->id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (state->id == 0) {
    why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(state->id, 0);
  return std::make_unique<SdlAudioDevice>(Key{}, std::move(state));
}

void SdlAudioDevice::Play(const AudioClip& clip, float volume) {
  SDL_LockAudioDevice(state_->id);
  state_->mixer.Play(clip, volume);
  SDL_UnlockAudioDevice(state_->id);
}

void SdlAudioDevice::StopAll() {
  SDL_LockAudioDevice(state_->id);
  state_->mixer.StopAll();
  SDL_UnlockAudioDevice(state_->id);
}

}  // namespace ck
