/*
 * Writes small WAV files to a temporary folder and checks what AudioClip::Load makes of them.
 * Samples become interleaved stereo floats at the mix rate, whatever the channel count, bit depth
 * or rate of the file. An empty file still gives a clip, while an unreadable one gives null and a
 * logged error.
 */
#include "engine/audio/AudioClip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/audio/AudioTestSupport.h"

namespace ck {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

TEST(AudioClipTest, LoadsPcmWavIntoStereoFloat) {
  test::TempFolder folder;
  test::WriteWav(folder.path() / "mono16.wav", 1, 44100, 16, {16384, -32768, 0});
  test::WriteWav(folder.path() / "stereo16.wav", 2, 44100, 16, {8192, -8192});
  test::WriteWav(folder.path() / "mono8.wav", 1, 44100, 8, {192, 64});

  auto mono = AudioClip::Load(folder.path() / "mono16.wav");
  ASSERT_NE(mono, nullptr);
  EXPECT_EQ(mono->name(), "mono16");
  // 16-bit samples are divided by 32768, so 16384 gives 0.5 and -32768 gives -1. Each mono sample
  // appears twice, once per channel.
  EXPECT_THAT(*mono->samples(),
              ElementsAre(FloatEq(0.5f), FloatEq(0.5f), FloatEq(-1), FloatEq(-1), FloatEq(0), FloatEq(0)));

  auto stereo = AudioClip::Load(folder.path() / "stereo16.wav");
  ASSERT_NE(stereo, nullptr);
  EXPECT_THAT(*stereo->samples(), ElementsAre(FloatEq(0.25f), FloatEq(-0.25f)));

  auto eight = AudioClip::Load(folder.path() / "mono8.wav");
  ASSERT_NE(eight, nullptr);
  // 8-bit WAV samples are unsigned around 128: (192 - 128) / 128 = 0.5 and (64 - 128) / 128 =
  // -0.5.
  EXPECT_THAT(*eight->samples(), ElementsAre(FloatEq(0.5f), FloatEq(0.5f), FloatEq(-0.5f), FloatEq(-0.5f)));
}

TEST(AudioClipTest, ResamplesOtherRatesToTheMixRateKeepingLengthAndLevel) {
  test::TempFolder folder;
  for (int rate : {22050, 48000, 8000}) {
    SCOPED_TRACE(rate);
    const auto file = folder.path() / ("tone" + std::to_string(rate) + ".wav");
    test::WriteWav(file, 1, rate, 16, std::vector<int>(static_cast<std::size_t>(rate / 10), 8192));  // 0.1 s
    auto clip = AudioClip::Load(file);
    ASSERT_NE(clip, nullptr);
    // A tenth of a second must stay that long at the mix rate; rounding may cost or add one frame.
    EXPECT_NEAR(static_cast<double>(clip->frames()), AudioClip::kSampleRate / 10.0, 1.0);
    // A constant input must stay at 8192 / 32768 = 0.25 right to the last sample, so the resampler
    // may not fade towards zero at the ends.
    for (float s : *clip->samples()) ASSERT_FLOAT_EQ(s, 0.25f);
  }
}

TEST(AudioClipTest, AnEmptyWavIsAValidEmptyClip) {
  test::TempFolder folder;
  test::WriteWav(folder.path() / "silence.wav", 1, 44100, 16, {});
  auto clip = AudioClip::Load(folder.path() / "silence.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->empty());
  EXPECT_EQ(clip->length(), 0);
}

TEST(AudioClipTest, AFileThatCannotBeReadGivesNullAndOneError) {
  test::TempFolder folder;
  // The temporary stream closes at the end of the statement, so the text is on disk before Load
  // reads it.
  std::ofstream(folder.path() / "noise.wav") << "RIFF this is not a wave file at all";
  for (const char* name : {"missing.wav", "noise.wav"}) {
    // A new log for each file keeps the count of one error separate.
    test::ErrorLog log;
    EXPECT_EQ(AudioClip::Load(folder.path() / name), nullptr) << name;
    ASSERT_EQ(log.errors.size(), 1u) << name;
    EXPECT_NE(log.errors[0].find(name), std::string::npos) << log.errors[0];
  }
}

}  // namespace
}  // namespace ck
