/*
 * Drives AudioSource components against a recording device that notes each play instead of
 * sounding it. The device is installed globally through Audio before each test and removed after
 * it, and the tests read its list to see which clips got through, at what volume and in which
 * frame.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Engine.h"

namespace ck {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto device = std::make_unique<RecordingAudioDevice>();
    // Audio takes ownership of the device, so this raw pointer is good only until TearDown
    // replaces it.
    recorder = device.get();
    Audio::Set(std::move(device));
  }
  void TearDown() override { Audio::Set(nullptr); }

  AudioSource& MakeSource() { return engine.world().CreateObject("speaker").AddComponent<AudioSource>(); }

  Engine engine;
  RecordingAudioDevice* recorder = nullptr;
  AudioClip clear{"clear", std::vector<float>(20, 0.1f)};
  AudioClip kick{"kick", std::vector<float>(20, 0.1f)};
};

TEST_F(AudioSourceTest, RecordsEveryOneShotWithItsVolumeAndFrame) {
  AudioSource& source = MakeSource();
  source.volume = 0.5f;
  engine.Frame(1.0 / 60);
  engine.Frame(1.0 / 60);
  source.PlayOneShot(&clear);
  source.PlayOneShot(&kick, 0.5f);
  source.PlayOneShot(&clear);  // the same clip again, while the first still plays

  const auto& plays = recorder->plays();
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_EQ(plays[0].clip, "clear");
  EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
  EXPECT_EQ(plays[1].clip, "kick");
  // The source volume and the volume of the call multiply: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(plays[1].volume, 0.25f);
  EXPECT_EQ(plays[2].clip, "clear");
  for (const auto& p : plays) {
    // Two frames ran before the plays, and none between them, so all three carry the same frame
    // and time.
    EXPECT_EQ(p.frame, 2);
    EXPECT_NEAR(p.time, 2.0 / 60, 1e-9);
  }
}

TEST_F(AudioSourceTest, PlaysNothingForNoClipOrASilencedSource) {
  AudioSource& source = MakeSource();
  const AudioClip empty("empty", {});
  source.PlayOneShot(static_cast<const AudioClip*>(nullptr));
  source.PlayOneShot(&empty);
  source.mute = true;
  source.PlayOneShot(&clear);
  // Each silencing state is undone before the next is set, so every one is tested alone.
  source.mute = false;
  source.SetEnabled(false);
  source.PlayOneShot(&clear);
  source.SetEnabled(true);
  source.gameObject().SetActive(false);
  source.PlayOneShot(&clear);
  EXPECT_TRUE(recorder->plays().empty());

  source.gameObject().SetActive(true);
  source.PlayOneShot(&clear);
  // The same source plays again, which shows that the silence above came from those states.
  EXPECT_EQ(recorder->plays().size(), 1u);
}

}  // namespace
}  // namespace ck
