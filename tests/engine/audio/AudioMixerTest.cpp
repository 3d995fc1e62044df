/*
 * Plays synthetic clips into an AudioMixer and compares the mixed samples with sums worked out by
 * hand. Each Play adds an independent voice with its own position and volume; Mix advances them
 * all, clips the total to -1..1 and drops voices that have ended.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"

namespace ck {
namespace {

// A clip of `frames` stereo frames, every sample `value`.
AudioClip Constant(const char* name, std::size_t frames, float value) {
  return AudioClip(name, std::vector<float>(frames * 2, value));
}

// The left channel of `frames` mixed frames.
std::vector<float> MixLeft(AudioMixer& mixer, std::size_t frames) {
  // The 99 filler shows up in the result if Mix adds to the buffer or leaves silent frames
  // unwritten.
  std::vector<float> out(frames * 2, 99.0f);
  mixer.Mix(out.data(), frames);
  std::vector<float> left;
  for (std::size_t i = 0; i < frames; ++i) left.push_back(out[2 * i]);
  return left;
}

TEST(AudioMixerTest, OverlappingOneShotsSumAndEachEndsOnItsOwn) {
  AudioMixer mixer;
  const AudioClip shortClip = Constant("a", 2, 0.25f), longClip = Constant("b", 4, 0.5f);
  mixer.Play(shortClip, 1);
  mixer.Play(longClip, 0.5f);
  // Two frames of 0.25 + 0.5 * 0.5 = 0.5, then two of the long clip alone at 0.25, then silence.
  EXPECT_EQ(MixLeft(mixer, 6), (std::vector<float>{0.5f, 0.5f, 0.25f, 0.25f, 0, 0}));
  EXPECT_EQ(mixer.activeVoices(), 0u);
}

TEST(AudioMixerTest, AOneShotStartedLaterDoesNotRestartTheOneThatPlays) {
  AudioMixer mixer;
  AudioClip ramp("ramp", {0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f, 0.4f, 0.4f});
  mixer.Play(ramp, 1);
  EXPECT_EQ(MixLeft(mixer, 2), (std::vector<float>{0.1f, 0.2f}));
  mixer.Play(ramp, 1);
  const std::vector<float> next = MixLeft(mixer, 3);
  // The first voice is at its third frame while the second begins at its first.
  EXPECT_FLOAT_EQ(next[0], 0.3f + 0.1f);
  EXPECT_FLOAT_EQ(next[1], 0.4f + 0.2f);
  EXPECT_FLOAT_EQ(next[2], 0.3f);  // the first has ended, the second goes on
}

TEST(AudioMixerTest, ClipsTheSumAndIgnoresEmptyClips) {
  AudioMixer mixer;
  const AudioClip loud = Constant("loud", 3, 0.8f), quiet = Constant("quiet", 3, -0.8f);
  mixer.Play(loud, 1);
  mixer.Play(loud, 1);
  mixer.Play(AudioClip("empty", {}), 1);
  // The empty clip takes no voice.
  EXPECT_EQ(mixer.activeVoices(), 2u);
  EXPECT_EQ(MixLeft(mixer, 1), std::vector<float>{1.0f});
  // Without this the loud voices would go on and cancel the quiet one: 1.6 - 1.6 = 0.
  mixer.StopAll();
  mixer.Play(quiet, 2);
  // A volume above 1 is applied as given: -0.8 * 2 = -1.6, clipped to -1.
  EXPECT_EQ(MixLeft(mixer, 1), std::vector<float>{-1.0f});
}

TEST(AudioMixerTest, AVoiceKeepsItsSamplesAfterTheClipIsGone) {
  AudioMixer mixer;
  {
    const AudioClip temporary = Constant("t", 2, 0.5f);
    mixer.Play(temporary, 1);
  }
  EXPECT_EQ(MixLeft(mixer, 3), (std::vector<float>{0.5f, 0.5f, 0}));
}

TEST(AudioMixerTest, TooManyVoicesDropTheOldest) {
  AudioMixer mixer;
  const AudioClip first = Constant("first", 4, 0.5f), others = Constant("other", 4, 0.0f);
  mixer.Play(first, 1);
  // One voice more than the limit in total, so the first must go. The others are silent, so any
  // sound left would be the first clip's 0.5.
  for (std::size_t i = 0; i < AudioMixer::kMaxVoices; ++i) mixer.Play(others, 1);
  EXPECT_EQ(mixer.activeVoices(), AudioMixer::kMaxVoices);
  EXPECT_EQ(MixLeft(mixer, 1), std::vector<float>{0.0f});
}

}  // namespace
}  // namespace ck
