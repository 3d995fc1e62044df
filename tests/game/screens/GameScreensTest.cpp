// The game overlay's stage label and retry button, the debug switch that hides it, and the splash.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/GameCanvasManager.h"
#include "tests/support/FlowHarness.h"

namespace curvekick {
namespace {

using testing::FlowRun;

constexpr const char* kGame = "UIManager/Canvases/GameCanvas";

std::string Label(FlowRun& run) {
  return run.Object(std::string(kGame) + "/StageNumText").GetComponent<ck::Text>()->text();
}

// Three digits are a minimum and not a fixed width: 9 gains two zeros, 999 gains none, and 1234
// keeps its four digits.
TEST(GameScreensTest, StageLabelHasAtLeastThreeDigits) {
  const std::vector<std::pair<int, std::string>> cases{{1, "LEVEL 001"},   {9, "LEVEL 009"},
                                                       {10, "LEVEL 010"},  {12, "LEVEL 012"},
                                                       {999, "LEVEL 999"}, {1234, "LEVEL 1234"}};
  for (const auto& [stage, label] : cases) EXPECT_EQ(GameCanvasManager::StageLabel(stage), label);
}

TEST(GameScreensTest, LabelFollowsTheStageFromTheFirstFrameThroughEachNext) {
  FlowRun run(FlowRun::Opts(false, 10));
  run.Frame();
  EXPECT_EQ(Label(run), "LEVEL 001");
  for (int stage = 2; stage <= 10; ++stage) {
    // Sets the cleared state directly instead of playing the stage, then waits 1.3 s before
    // NextButton is pressed. From stage 1, nine rounds end at stage 10, where the padding drops
    // from two zeros to one.
    Variables::screenState = ScreenState::Clear;
    run.Wait(1.3);
    run.Object("UIManager/Canvases/ClearCanvas/NextButton").GetComponent<ck::Button>()->Press();
    run.Wait(0.1);
    ASSERT_EQ(Label(run), GameCanvasManager::StageLabel(stage));
  }
  // Written out in full, so the end result does not rest on StageLabel as the checks in the loop
  // do.
  EXPECT_EQ(Label(run), "LEVEL 010");
}

TEST(GameScreensTest, HideGameCanvasTakesEffectAtTheNextSceneLoad) {
  FlowRun run({});
  run.Wait(0.5);
  // Switched on during play, so the overlay must stay up until a load. RetryButton brings that
  // load, the second after the one at launch.
  DebugSettingSO::i()->hideGameCanvas = true;
  run.Wait(0.2);
  EXPECT_TRUE(run.ActiveSelf(kGame));
  run.Object(std::string(kGame) + "/RetryButton").GetComponent<ck::Button>()->Press();
  run.Wait(0.1);
  EXPECT_EQ(run.StageLoads().size(), 2u);
  EXPECT_FALSE(run.ActiveSelf(kGame));
}

}  // namespace
}  // namespace curvekick
