// Sound effects through the launch scene's SoundManager on the silent recording device.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Errors.h"
#include "game/flow/SaveData.h"
#include "game/flow/SoundResourceSO.h"
#include "game/services/SoundManager.h"
#include "tests/support/FlowHarness.h"

namespace curvekick {
namespace {

using testing::FlowRun;

// Plays sounds by index through the launched game's SoundManager and reads the clip names back
// from the recording audio device. The fixture builds a new run for each test, and the tests then
// change SaveData, the sound list or the world before they play.
std::vector<std::string> Clips(FlowRun& run) {
  std::vector<std::string> out;
  for (const auto& p : run.audio().plays()) out.push_back(p.clip);
  return out;
}

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run_ = std::make_unique<FlowRun>(FlowRun::Options{});
    run_->Wait(0.2);
  }
  FlowRun& run() { return *run_; }
  SoundManager& sounds() { return *SoundManager::i(); }

  std::unique_ptr<FlowRun> run_;
};

TEST_F(SoundManagerTest, OffSwitchSilencesUntilTurnedOnAgain) {
  SaveData::i().isOffSE = true;
  sounds().PlayOneShot(0);
  EXPECT_TRUE(Clips(run()).empty());
  SaveData::i().isOffSE = false;
  sounds().PlayOneShot(0);
  EXPECT_EQ(Clips(run()), std::vector<std::string>{"clear"});
}

TEST_F(SoundManagerTest, IndexPastTheEndOrAnEmptyClipPlaysNothingSilently) {
  // Taken before the list grows, so it is the index of the first added entry. With four authored
  // entries, 4 has no clip, 5 has no samples and 6 is past the end.
  const int count = static_cast<int>(SoundResourceSO::i()->resources.size());
  SoundResourceSO::i()->resources.push_back({nullptr, "unset"});
  SoundResourceSO::i()->resources.push_back(
      {std::make_shared<ck::AudioClip>("blank", std::vector<float>{}), "blank"});
  sounds().PlayOneShot(count);      // no clip
  sounds().PlayOneShot(count + 1);  // a clip with no samples
  sounds().PlayOneShot(count + 2);  // past the end
  EXPECT_TRUE(Clips(run()).empty());
  // Shows that the silence above came from the entries themselves and not from a manager that had
  // stopped playing.
  sounds().PlayOneShot(count - 1);  // the last authored entry still plays
  EXPECT_EQ(Clips(run()).size(), 1u);
  EXPECT_TRUE(run().LogMessages("error").empty());
}

TEST_F(SoundManagerTest, OneShotsInTheSameFrameOverlap) {
  sounds().PlayOneShot(0);
  sounds().PlayOneShot(0);
  ASSERT_EQ(run().audio().plays().size(), 2u);
  EXPECT_EQ(run().audio().plays()[0].frame, run().audio().plays()[1].frame);
  EXPECT_EQ(run().EventsOf("sound").size(), 2u);
}

TEST_F(SoundManagerTest, NegativeIndexIsAnError) {
  // Unlike an index past the end, which is ignored, a negative one throws.
  EXPECT_THROW(sounds().PlayOneShot(-1), ck::IndexOutOfRangeError);
  EXPECT_TRUE(Clips(run()).empty());
}

TEST_F(SoundManagerTest, ASecondManagerDoesNotReplaceTheFirst) {
  // Taken before the second manager exists, to compare with what i() returns afterwards.
  SoundManager* first = SoundManager::i().Get();
  ck::GameObject& other = run().world().CreateObject("OtherSounds");
  // The source is added first, so the new manager has one to fetch.
  other.AddComponent<ck::AudioSource>();
  auto& second = other.AddComponent<SoundManager>();
  EXPECT_EQ(SoundManager::i().Get(), first);
  EXPECT_TRUE(second.audioSource);  // every manager fetches its own source
}

}  // namespace
}  // namespace curvekick
