// The debug screen: absent from a player's build; forcing clear and fail and restarting only during
// play; the banner switch; the panel's switches, stage jump and store wipe.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "tests/support/FlowHarness.h"

namespace curvekick {
namespace {

using testing::FlowRun;

constexpr const char* kDebug = "UIManager/Canvases/DebugCanvas";

class DebugCanvasTest : public ::testing::Test {
 protected:
  // The flag belongs to the running engine: set before the first frame, when the debug screen starts.
  static ck::Button& Button(FlowRun& run, const std::string& path) {
    // The component is dereferenced at once, so the path must name an object that carries a
    // Button.
    return *run.Object(std::string(kDebug) + "/" + path).GetComponent<ck::Button>();
  }
  static ck::Toggle& Toggle(FlowRun& run, const std::string& name) {
    return *run.Object(std::string(kDebug) + "/DebugPanel/" + name).GetComponent<ck::Toggle>();
  }
  static ck::Dropdown& Stages(FlowRun& run) {
    return *run.Object(std::string(kDebug) + "/DebugPanel/StageNumDd").GetComponent<ck::Dropdown>();
  }
};

TEST_F(DebugCanvasTest, APlayersBuildHasNoDebugScreen) {
  FlowRun run(FlowRun::Opts());
  // The flag is set between building the run and its first frame, and the canvas must already be
  // off when that one frame ends.
  ck::Application::SetDevelopmentBuild(false);
  run.Frame();
  EXPECT_FALSE(run.ActiveSelf(kDebug));
}

TEST_F(DebugCanvasTest, ClearFailAndRestartWorkDuringPlayOnly) {
  FlowRun run(FlowRun::Opts());
  ck::Application::SetDevelopmentBuild(true);
  run.Wait(0.2);
  ASSERT_TRUE(run.ActiveSelf(kDebug));
  Button(run, "RestartButton").Press();
  run.Wait(0.1);
  // The two loads are the one made at launch and the one from RestartButton.
  EXPECT_EQ(run.StageLoads().size(), 2u);
  Button(run, "ClearButton").Press();
  EXPECT_EQ(Variables::screenState, ScreenState::Clear);
  run.Wait(0.2);
  // Pressed with the stage already cleared; a restart that got through would bring the load count
  // to 3.
  for (const char* b : {"FailButton", "RestartButton", "ClearButton"}) Button(run, b).Press();
  run.Wait(0.2);
  EXPECT_EQ(Variables::screenState, ScreenState::Clear);
  EXPECT_EQ(run.StageLoads().size(), 2u);

  // Reloads through the manager because RestartButton does nothing after a clear. Play is on again
  // afterwards, so FailButton takes effect.
  StageTransManager::i().ReLoadStage();
  run.Wait(0.2);
  Button(run, "FailButton").Press();
  EXPECT_EQ(Variables::screenState, ScreenState::Failed);
}

TEST_F(DebugCanvasTest, TheBannerButtonHidesAndShowsTheBannerAndItself) {
  FlowRun run(FlowRun::Opts());
  ck::Application::SetDevelopmentBuild(true);
  run.Frame();
  ck::CanvasGroup& group =
      *run.Object(std::string(kDebug) + "/HideBannerButton").GetComponent<ck::CanvasGroup>();
  // The button's own hiding is read from its group's alpha, 0 and then 1, while the banner's is
  // read from its active flag. No frame runs between a press and its checks, so both changes must
  // happen within the press itself.
  Button(run, "HideBannerButton").Press();
  EXPECT_FALSE(run.ActiveSelf(std::string(kDebug) + "/BannerImage"));
  EXPECT_EQ(group.alpha(), 0.0f);
  Button(run, "HideBannerButton").Press();
  EXPECT_TRUE(run.ActiveSelf(std::string(kDebug) + "/BannerImage"));
  EXPECT_EQ(group.alpha(), 1.0f);
}

TEST_F(DebugCanvasTest, ApplySetsTheSwitchesJumpsToTheStageAndCanWipeTheStore) {
  FlowRun::Options o = FlowRun::Opts(false, 4);
  o.data = {{"save", R"({"coinCount":70})"}};
  FlowRun run(o);
  ck::Application::SetDevelopmentBuild(true);
  run.Wait(0.2);
  EXPECT_EQ(Stages(run).options().size(), 4u);
  // Searching backwards from position 0 is a starts-with test. The list counts from 0 and stages
  // from 1, so index 1 must be labelled as stage 2, and stage 2 must open the panel at value 1.
  EXPECT_EQ(Stages(run).options()[1].rfind("2  ", 0), 0u) << Stages(run).options()[1];

  StageTransManager::i().currentStageNum = 2;
  Button(run, "DebugButton").Press();
  EXPECT_TRUE(run.ActiveSelf(std::string(kDebug) + "/DebugPanel"));
  EXPECT_EQ(Stages(run).value(), 1);
  Toggle(run, "HideConfettiToggle").SetIsOn(true);
  Stages(run).SetValue(3);
  Button(run, "DebugPanel/CancelButton").Press();  // nothing applied
  EXPECT_FALSE(DebugSettingSO::i()->hideConfetti);
  EXPECT_FALSE(run.ActiveSelf(std::string(kDebug) + "/DebugPanel"));

  Button(run, "DebugButton").Press();
  EXPECT_FALSE(Toggle(run, "HideConfettiToggle").isOn());  // the panel shows the settings as they are
  Toggle(run, "HideConfettiToggle").SetIsOn(true);
  Toggle(run, "ResetSaveDataToggle").SetIsOn(true);
  // Index 3 is stage 4, the number the load event has to carry. The events are cleared before
  // Apply so that the load made at launch is not counted with it.
  Stages(run).SetValue(3);
  run.ClearEvents();
  Button(run, "DebugPanel/ApplyButton").Press();
  run.Wait(0.1);
  EXPECT_TRUE(DebugSettingSO::i()->hideConfetti);
  ASSERT_EQ(run.StageLoads().size(), 1u);
  EXPECT_EQ(run.StageLoads()[0]["stage"], 4);
  EXPECT_EQ(run.EventsOf("save").size(), 1u);
  EXPECT_EQ(run.EventsOf("store_cleared").size(), 1u);
  // One save was recorded and yet the key is gone, so the wipe has to come after the write.
  EXPECT_FALSE(run.store().HasKey("save"));
  EXPECT_EQ(SaveData::i().coinCount, 70);  // the record in memory stays
  EXPECT_FALSE(run.ActiveSelf(std::string(kDebug) + "/DebugPanel"));
}

}  // namespace
}  // namespace curvekick
