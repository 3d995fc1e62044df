// What play's cues and button taps sound like, through the launch scene's FeedbackPlayer and SoundManager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/flow/Feedback.h"
#include "game/flow/SaveData.h"
#include "game/services/FeedbackPlayer.h"
#include "tests/support/FlowHarness.h"

namespace curvekick {
namespace {

using testing::FlowRun;

class FeedbackPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run_ = std::make_unique<FlowRun>(FlowRun::Options{});
    run_->Wait(0.2);
  }
  FlowRun& run() { return *run_; }
  std::vector<std::string> Clips() {
    std::vector<std::string> out;
    for (const auto& p : run().audio().plays()) out.push_back(p.clip);
    return out;
  }
  std::unique_ptr<FlowRun> run_;
};

TEST_F(FeedbackPlayerTest, EachCueAndButtonTapPlaysItsOwnSoundUnlessSoundIsOff) {
  for (bool off : {false, true}) {
    SaveData::i().isOffSE = off;
    run().audio().Clear();
    const struct {
      FeedbackCue cue;
      const char* clip;
    } cases[] = {{FeedbackCue::Kick, "kick"},
                 {FeedbackCue::HitPost, "post"},
                 {FeedbackCue::HitNet, "net"},
                 {FeedbackCue::HitWall, "wall"},
                 {FeedbackCue::HitFigure, "figure"}};
    std::vector<std::string> expected;
    for (const auto& c : cases) {
      Feedback::Raise(c.cue, 20.0f);
      run().Frame();  // one impact a frame: the per-frame limit plays no part here
      expected.push_back(c.clip);
    }
    run().Object("UIManager/Canvases/GameCanvas/RetryButton").GetComponent<ck::Button>()->Press();
    expected.push_back("tap");
    EXPECT_EQ(Clips(), off ? std::vector<std::string>{} : expected) << "sound off " << off;
  }
}

TEST_F(FeedbackPlayerTest, HitsSoundByImpactSpeedAndAFewAFrame) {
  const FeedbackPlayer& player = *run().Object("UIManager/Feedback").GetComponent<FeedbackPlayer>();
  EXPECT_EQ(player.ImpactVolume(1.4f), 0.0f);
  EXPECT_FLOAT_EQ(player.ImpactVolume(1.5f), 0.3f);
  EXPECT_GT(player.ImpactVolume(8.0f), 0.3f);
  EXPECT_LT(player.ImpactVolume(8.0f), 1.0f);
  EXPECT_FLOAT_EQ(player.ImpactVolume(30.0f), 1.0f);

  Feedback::Raise(FeedbackCue::HitWall, 1.0f);  // a touch: silent
  EXPECT_TRUE(Clips().empty());
  for (int i = 0; i < 5; ++i) Feedback::Raise(FeedbackCue::HitNet, 8.0f);
  ASSERT_EQ(Clips().size(), 2u);  // a rattle of contacts in one frame: two sounds
  EXPECT_FLOAT_EQ(run().audio().plays()[0].volume, player.ImpactVolume(8.0f));
  run().Frame();
  Feedback::Raise(FeedbackCue::HitPost, 8.0f);
  EXPECT_EQ(Clips().size(), 3u);  // the next frame may sound again
  Feedback::Raise(FeedbackCue::Kick);
  Feedback::Raise(FeedbackCue::Kick);
  EXPECT_EQ(Clips().size(), 5u);  // the kick is no impact and is never held back
}

}  // namespace
}  // namespace curvekick
