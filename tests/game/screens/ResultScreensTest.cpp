// The clear and failed screens over a fixture stage: what appears when, and what a load cancels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "tests/support/FlowHarness.h"

namespace curvekick {
namespace {

using testing::FlowRun;

// Launches the game through FlowRun, writes a result straight into the shared
// Variables::screenState, then steps frames and checks which canvases, confetti objects and sounds
// follow. Each run is launched and its events cleared before the result is set, so event counts
// cover only what the result sets off. The audio log is read separately from the events and also
// has to hold a single play. The remaining tests change one condition each, such as a stage load
// during the delay, a debug setting or an edited launch scene.
constexpr const char* kClear = "UIManager/Canvases/ClearCanvas";
constexpr const char* kFailed = "UIManager/Canvases/FailedCanvas";
constexpr const char* kConfettiL = "UIManager/UICamera/ConfettiL";
constexpr const char* kConfettiR = "UIManager/UICamera/ConfettiR";

// Launches without splash and plays into the first stage.
void Launch(FlowRun& run) {
  run.Wait(0.5);
  run.ClearEvents();
}

TEST(ResultScreensTest, ClearPlaysConfettiAndSoundAtOnceAndShowsTheCanvasAfterTheDelay) {
  for (bool delaySwitch : {false, true}) {
    FlowRun run({});
    Launch(run);
    // Set before the state changes, so the value is already in force when the watchers react to
    // Clear.
    DebugSettingSO::i()->isDelayScreenTrans = delaySwitch;
    Variables::screenState = ScreenState::Clear;
    run.Frame();  // the watchers see Clear in this frame
    EXPECT_TRUE(run.ActiveSelf(kConfettiL));
    EXPECT_TRUE(run.ActiveSelf(kConfettiR));
    auto* confetti = run.Object(kConfettiL).GetComponent<ck::ParticleSystem>();
    EXPECT_TRUE(confetti->isPlaying());
    // ASSERT rather than EXPECT, because the next line indexes the first element and must not run
    // on an empty list.
    ASSERT_EQ(run.EventsOf("sound").size(), 1u);
    EXPECT_EQ(run.EventsOf("sound")[0]["index"], 0);
    ASSERT_EQ(run.audio().plays().size(), 1u);
    EXPECT_EQ(run.audio().plays()[0].clip, "clear");
    EXPECT_FALSE(run.ActiveSelf(kClear));
    run.Frame();
    EXPECT_GT(confetti->particleCount(), 100);  // the burst

    const auto shown = run.WaitUntil([&] { return run.ActiveSelf(kClear); });
    ASSERT_TRUE(shown);
    // One frame ran before WaitUntil began counting, so 1/60 s is added back: with the switch off
    // the wait itself reads about 1.183 s for a delay of 1.2 s. The tolerance is one and a half
    // frames, 0.025 s.
    EXPECT_NEAR(*shown + 1.0 / 60, delaySwitch ? 4.2 : 1.2, 1.5 / 60) << "delay switch " << delaySwitch;
    EXPECT_TRUE(run.ActiveSelf(kConfettiL));  // the confetti stays until the canvas closes
  }
}

TEST(ResultScreensTest, FailedShowsItsCanvasAfterTheDelayWithTheFailSoundAndNoConfetti) {
  FlowRun run({});
  Launch(run);
  Variables::screenState = ScreenState::Failed;
  const auto shown = run.WaitUntil([&] {
    // The canvas is checked before the sound, so a sound that starts in the very frame the canvas
    // appears is accepted.
    if (run.ActiveSelf(kFailed)) return true;
    EXPECT_TRUE(run.EventsOf("sound").empty()) << "the fail sound comes with the canvas, not before";
    return false;
  });
  ASSERT_TRUE(shown);
  // No frame is added here, since the wait starts directly after the state is set.
  EXPECT_NEAR(*shown, 1.2, 1.5 / 60);
  ASSERT_EQ(run.EventsOf("sound").size(), 1u);
  EXPECT_EQ(run.EventsOf("sound")[0]["index"], 3);
  ASSERT_EQ(run.audio().plays().size(), 1u);
  EXPECT_EQ(run.audio().plays()[0].clip, "fail");
  EXPECT_FALSE(run.ActiveSelf(kConfettiL));
  EXPECT_TRUE(run.ActiveSelf("UIManager/Canvases/GameCanvas"));  // the overlay stays under the result
}

TEST(ResultScreensTest, ALoadDuringTheDelayCancelsThePendingAppearance) {
  for (ScreenState result : {ScreenState::Clear, ScreenState::Failed}) {
    FlowRun run({});
    Launch(run);
    Variables::screenState = result;
    run.Wait(0.5);
    // At 0.5 s the 1.2 s delay is still running, so the appearance is pending when the load
    // starts.
    StageTransManager::i().SetCurrentStageNum(3);  // the debug stage jump
    StageTransManager::i().ReLoadStage();
    // Long enough that a delay left running would have shown its canvas by now.
    run.Wait(5.0);
    EXPECT_EQ(Variables::screenState, ScreenState::Game);
    EXPECT_FALSE(run.ActiveSelf(kClear));
    EXPECT_FALSE(run.ActiveSelf(kFailed));
    EXPECT_FALSE(run.ActiveSelf(kConfettiL));
    EXPECT_EQ(run.StageLoads().size(), 1u);
  }
}

TEST(ResultScreensTest, NextClosesTheClearScreenAndHidesTheConfetti) {
  FlowRun run({});
  Launch(run);
  Variables::screenState = ScreenState::Clear;
  // Past the 1.2 s delay, so the canvas is up before its button is pressed.
  run.Wait(1.5);
  run.Object(std::string(kClear) + "/NextButton").GetComponent<ck::Button>()->Press();
  run.Wait(0.1);
  EXPECT_EQ(StageTransManager::i().currentStageNum, 2);
  EXPECT_FALSE(run.ActiveSelf(kClear));
  EXPECT_FALSE(run.ActiveSelf(kConfettiL));
  EXPECT_FALSE(run.ActiveSelf(kConfettiR));
}

TEST(ResultScreensTest, HiddenConfettiStillPlaysTheSoundAndShowsTheCanvas) {
  FlowRun run({});
  Launch(run);
  DebugSettingSO::i()->hideConfetti = true;
  Variables::screenState = ScreenState::Clear;
  run.Wait(1.5);
  EXPECT_TRUE(run.ActiveSelf(kClear));
  EXPECT_EQ(run.EventsOf("sound").size(), 1u);
  EXPECT_FALSE(run.ActiveSelf(kConfettiL));
  EXPECT_FALSE(run.ActiveSelf(kConfettiR));
}

TEST(ResultScreensTest, AMissingConfettiSideIsSkipped) {
  FlowRun::Options o;
  // Clears the reference in the scene data, so the run starts with the left side unset. The lookup
  // goes by position, first root object and second component of UICamera, and has to follow any
  // reordering of the launch scene.
  o.editLaunch = [](nlohmann::json& launch) {
    for (auto& child : launch["objects"][0]["children"])
      if (child["name"] == "UICamera") child["components"][1]["confettiL"] = nullptr;
  };
  FlowRun run(o);
  Launch(run);
  Variables::screenState = ScreenState::Clear;
  run.Wait(1.5);
  EXPECT_TRUE(run.ActiveSelf(kConfettiR));
  EXPECT_FALSE(run.ActiveSelf(kConfettiL));
  EXPECT_TRUE(run.ActiveSelf(kClear));
  EXPECT_TRUE(run.LogMessages("error").empty());
}

TEST(ResultScreensTest, PlaceholderRectangleShowsInDevelopmentBuildsOnly) {
  for (bool development : {true, false}) {
    FlowRun run({});
    ck::Application::SetDevelopmentBuild(development);  // before the canvases start
    Launch(run);
    EXPECT_EQ(run.ActiveSelf(std::string(kClear) + "/DummyRectangle"), development);
  }
}

}  // namespace
}  // namespace curvekick
