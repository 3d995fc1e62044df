/*
 * Turns a WAV file into a clip in the mixer's format. SDL decodes the file and converts its sample
 * type and channel count, then Resample changes the rate if it differs from the mixer's. Each
 * failing SDL step stores its reason in the caller's string and yields nullptr, which Load turns
 * into one log line.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace ck {

namespace {

std::shared_ptr<AudioClip> Fail(std::string& error, const char* why) {
  error = why;
  return nullptr;
}

// Linear interpolation from `rate` to the mix rate, stereo interleaved.
std::vector<float> Resample(const std::vector<float>& in, int rate) {
  const std::size_t inFrames = in.size() / AudioClip::kChannels;
  if (inFrames == 0 || rate <= 0) return {};
  // At 22050 Hz the step is 0.5, so 100 input frames give 200 output frames, and output frame 3
  // reads position 1.5, halfway between input frames 1 and 2.
  const double step = static_cast<double>(rate) / AudioClip::kSampleRate;  // input frames per output frame
  const auto outFrames = static_cast<std::size_t>(std::llround(static_cast<double>(inFrames) / step));
  std::vector<float> out(outFrames * AudioClip::kChannels);
  for (std::size_t f = 0; f < outFrames; ++f) {
    const double at = static_cast<double>(f) * step;
    const auto i = std::min(static_cast<std::size_t>(at), inFrames - 1);
    // The last input frame has no successor, so it is blended with itself: in the 22050 Hz case
    // output frame 199 reads 99.5 and both indices are 99. Without the limit this would read past
    // the end of the input.
    const std::size_t j = std::min(i + 1, inFrames - 1);
    const auto t = static_cast<float>(at - static_cast<double>(i));
    for (int c = 0; c < AudioClip::kChannels; ++c) {
      const float a = in[i * AudioClip::kChannels + c], b = in[j * AudioClip::kChannels + c];
      out[f * AudioClip::kChannels + c] = a + (b - a) * t;
    }
  }
  return out;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> interleavedStereo) : name_(std::move(name)) {
  // Integer division rounds down to whole frames, so 5 values become 4 and left and right stay
  // paired.
  interleavedStereo.resize(interleavedStereo.size() / kChannels * kChannels);
  samples_ = std::make_shared<const std::vector<float>>(std::move(interleavedStereo));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path) {
  std::string error;
  auto clip = TryLoad(path, error);
  if (!clip) Log::Error("audio: cannot load clip " + path.string() + ": " + error);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::TryLoad(const std::filesystem::path& path, std::string& error) {
  SDL_AudioSpec wavFormat{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &wavFormat, &buffer, &length)) return Fail(error, SDL_GetError());
  std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wav(buffer, &SDL_FreeWAV);

  // SDL converts the sample format and channels; the rate is changed below, as SDL 2's stream resampler
  // holds back the last part of the clip.
  std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, kChannels,
                         wavFormat.freq),
      &SDL_FreeAudioStream);
  if (!stream) return Fail(error, SDL_GetError());
  if (length > 0 && SDL_AudioStreamPut(stream.get(), wav.get(), static_cast<int>(length)) != 0)
    return Fail(error, SDL_GetError());
  // Flushing tells the stream that no more input follows, so whatever it still buffers becomes
  // available to the loop below.
  if (SDL_AudioStreamFlush(stream.get()) != 0) return Fail(error, SDL_GetError());

  // The stream hands out converted audio in pieces; take them until it has none left.
  std::vector<float> samples;
  // SDL counts in bytes while the vector counts floats, hence the divisions: 4096 available bytes
  // add 1024 floats.
  while (const int available = SDL_AudioStreamAvailable(stream.get())) {
    const std::size_t before = samples.size();
    samples.resize(before + static_cast<std::size_t>(available) / sizeof(float));
    const int got = SDL_AudioStreamGet(stream.get(), samples.data() + before, available);
    // A result of 0 would leave the available count unchanged and repeat the loop forever, so it
    // counts as a failure too.
    if (got <= 0) return Fail(error, got < 0 ? SDL_GetError() : "the converter stalled");
    // Trims the space reserved for this piece to what really arrived.
    samples.resize(before + static_cast<std::size_t>(got) / sizeof(float));
  }
  // The stream had the same rate on both sides, so the samples are still at the file's own rate
  // here.
  if (wavFormat.freq != kSampleRate) samples = Resample(samples, wavFormat.freq);
  return std::make_shared<AudioClip>(path.stem().string(), std::move(samples));
}

}  // namespace ck
