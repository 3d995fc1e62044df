// The screen-state machine over the real launch scene: UIManager, the canvas managers' watchers, stage
// loads. Probe canvases record every call the root and the watchers make.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/BaseCanvasManager.h"
#include "tests/support/FlowHarness.h"

namespace curvekick {
namespace {

using testing::FlowRun;

// Counts of the calls each probe received, by "<object>.<operation>".
std::map<std::string, int>& Calls() {
  // The probes are created by the scene loader, so a test holds no pointer to them; this
  // process-wide map carries their counts out. It outlives each test, which is why SetUp clears
  // it.
  static std::map<std::string, int> calls;
  return calls;
}

// A canvas that does nothing but count. Its two public fields are filled from the scene JSON
// through the registration in SetUp, and OnStart then ties the probe to its screen, so OnOpen and
// OnClose counts show what the base class's watcher did.
class ProbeCanvas : public BaseCanvasManager {
 public:
  ScreenState screen = ScreenState::Game;
  bool bind = true;  // false: like the debug canvas, no screen of its own

  void OnStart() override {
    Count("OnStart");
    // Without this call the probe is tied to no screen: it still gets OnStart, OnInitialize and
    // OnUpdate, but is never opened or closed.
    if (bind) SetScreenAction(screen);
  }
  void OnUpdate() override { Count("OnUpdate"); }
  void OnInitialize() override { Count("OnInitialize"); }

 protected:
  void OnOpen() override { Count("OnOpen"); }
  void OnClose() override { Count("OnClose"); }

 private:
  // The key starts with the object's name, so several probes of one type stay apart: PGame's open
  // is counted under "PGame.OnOpen". A first call starts from zero.
  void Count(const char* op) { ++Calls()[gameObject().name() + "." + op]; }
};

nlohmann::json Probe(const std::string& name, const std::string& screen, bool bind = true,
                     bool active = true) {
  // The nested braces matter: the three pairs form one object, and the extra pair around them
  // makes "components" an array holding that object.
  return {{"name", name},
          {"active", active},
          {"components", {{{"type", "ProbeCanvas"}, {"screen", screen}, {"bind", bind}}}}};
}

FlowRun::Options WithProbes(FlowRun::Options options) {
  // Replaces whatever editLaunch the caller had set, so a test cannot combine its own edit with
  // the probes through this option.
  options.editLaunch = [](nlohmann::json& launch) {
    for (auto& child : launch["objects"][0]["children"])
      if (child["name"] == "Canvases") {
        auto& list = child["children"];
        for (const char* s : {"Game", "Clear", "Failed", "Login", "Splash"})
          list.push_back(Probe(std::string("P") + s, s));
        // Bound to Clear like PClear but inactive, so equal counts on the two show that an
        // inactive object's watcher still reacts.
        list.push_back(Probe("PInactive", "Clear", true, false));
        list.push_back(Probe("PNone", "Game", false));
      }
  };
  return options;
}

class ScreenFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Calls().clear();
    RegisterAllComponents();
    // Must be done before a FlowRun is built, since the edited launch scene names the type
    // "ProbeCanvas" and sets these two fields.
    ck::ComponentRegistry::Instance()
        .Register<ProbeCanvas>("ProbeCanvas")
        .Field("screen", &ProbeCanvas::screen)
        .Field("bind", &ProbeCanvas::bind);
  }
  static int N(const std::string& key) {
    // Looks up without operator[], so asking for a call that never came does not add an entry.
    auto it = Calls().find(key);
    return it == Calls().end() ? 0 : it->second;
  }
  // Opens and closes of every probe, "PClear+1-0" style, for the probes that saw any.
  static std::string OpenClose() {
    std::string out;
    // The output follows this list, not the order of the calls, and each entry ends in a space,
    // which the expected strings must keep. A probe missing from the list would go unnoticed.
    for (const char* p : {"PGame", "PClear", "PFailed", "PLogin", "PSplash", "PInactive", "PNone"}) {
      const int o = N(std::string(p) + ".OnOpen"), c = N(std::string(p) + ".OnClose");
      if (o || c) out += std::string(p) + "+" + std::to_string(o) + "-" + std::to_string(c) + " ";
    }
    return out;
  }
  static void Press(FlowRun& run, std::string_view path) {
    // Presses the component directly, without a touch or hit test, so whether a press is ignored
    // is decided by the game's handlers behind the button.
    run.Object(path).GetComponent<ck::Button>()->Press();
  }
};

TEST_F(ScreenFlowTest, LaunchWithoutSplashGoesStraightToTheFirstStageInGame) {
  FlowRun run(WithProbes(FlowRun::Opts(false)));
  run.Wait(0.5);
  EXPECT_EQ(run.ScreenChanges(), std::vector<std::string>{});
  EXPECT_EQ(OpenClose(), "PGame+1-0 ");
  const auto loads = run.StageLoads();
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0]["build_index"], 1);
  EXPECT_EQ(loads[0]["stage"], 1);
  for (const char* p : {"PGame", "PInactive", "PNone"}) {
    EXPECT_EQ(N(std::string(p) + ".OnStart"), 1) << p;
    EXPECT_EQ(N(std::string(p) + ".OnInitialize"), 1) << p;
    // Half a second is 30 frames at 60 per second; 29 leaves room for one frame at the edge.
    EXPECT_GE(N(std::string(p) + ".OnUpdate"), 29) << p;  // every frame, inactive or not
  }
  EXPECT_EQ(run.Object("UIManager/Canvases/GameCanvas/StageNumText").GetComponent<ck::Text>()->text(),
            "LEVEL 001");
}

// The counts add up over the whole test, so each expected string includes the earlier steps.
// PGame, for example, opens at launch, closes on Clear and opens again after Next, giving +2-1;
// failing and restarting make it +3-2.
TEST_F(ScreenFlowTest, ClearNextFailRestartAndRetryOpenAndCloseEachCanvasOnce) {
  FlowRun run(WithProbes(FlowRun::Opts(false)));
  run.Wait(0.5);

  Variables::screenState = ScreenState::Clear;  // as the goal does
  run.Wait(0.1);
  EXPECT_EQ(OpenClose(), "PGame+1-1 PClear+1-0 PInactive+1-0 ");
  Variables::screenState = ScreenState::Clear;  // already current: nothing happens
  run.Wait(1.5);
  EXPECT_EQ(OpenClose(), "PGame+1-1 PClear+1-0 PInactive+1-0 ");

  Press(run, "UIManager/Canvases/GameCanvas/RetryButton");  // ignored on the result screen
  run.Wait(0.1);
  EXPECT_EQ(run.StageLoads().size(), 1u);

  Press(run, "UIManager/Canvases/ClearCanvas/NextButton");
  run.Wait(0.1);
  EXPECT_EQ(run.StageLoads().back()["build_index"], 2);
  EXPECT_EQ(OpenClose(), "PGame+2-1 PClear+1-1 PInactive+1-1 ");

  Variables::screenState = ScreenState::Failed;  // as the lose check does
  run.Wait(1.5);
  Press(run, "UIManager/Canvases/GameCanvas/RetryButton");  // ignored on the result screen
  run.Wait(0.1);
  EXPECT_EQ(run.StageLoads().size(), 2u);
  Press(run, "UIManager/Canvases/FailedCanvas/RestartButton");
  run.Wait(0.1);
  EXPECT_EQ(run.StageLoads().back()["build_index"], 2);
  EXPECT_EQ(OpenClose(), "PGame+3-2 PClear+1-1 PFailed+1-1 PInactive+1-1 ");

  Press(run, "UIManager/Canvases/GameCanvas/RetryButton");  // from Game: reloads, opens and closes nothing
  run.Wait(0.1);
  // First stage, Next, Restart and this Retry make four; the two ignored presses added none.
  EXPECT_EQ(run.StageLoads().size(), 4u);
  EXPECT_EQ(run.StageLoads().back()["stage"], 2);
  EXPECT_EQ(OpenClose(), "PGame+3-2 PClear+1-1 PFailed+1-1 PInactive+1-1 ");

  EXPECT_EQ(run.ScreenChanges(),
            (std::vector<std::string>{"Game>Clear", "Clear>Game", "Game>Failed", "Failed>Game"}));
  // One call for each of the four stage loads, even though this probe has no screen and the last
  // load changed none.
  EXPECT_EQ(N("PNone.OnInitialize"), 4);
}

// Writing screenState notifies nobody; the value is looked at once the frames run. Both writes
// here fall between two frames, so the next frame finds Game again, as before.
TEST_F(ScreenFlowTest, AChangeAndItsReversalWithinOneFrameGoUnseen) {
  FlowRun run(WithProbes(FlowRun::Opts(false)));
  run.Wait(0.5);
  Variables::screenState = ScreenState::Login;
  Variables::screenState = ScreenState::Game;
  run.Wait(0.2);
  EXPECT_EQ(OpenClose(), "PGame+1-0 ");
  EXPECT_TRUE(run.ScreenChanges().empty());
}

// With two stages the first round goes from stage 1 to 2, and the second finds no stage 3 and
// loads 2 again: three loads with build indices 1, 2, 2.
TEST_F(ScreenFlowTest, NextOnTheLastStageReloadsTheLastStage) {
  FlowRun run(WithProbes(FlowRun::Opts(false, 2)));
  run.Wait(0.2);
  for (int round = 0; round < 2; ++round) {
    Variables::screenState = ScreenState::Clear;
    run.Wait(1.5);
    Press(run, "UIManager/Canvases/ClearCanvas/NextButton");
    run.Wait(0.1);
  }
  const auto loads = run.StageLoads();
  ASSERT_EQ(loads.size(), 3u);
  EXPECT_EQ(loads[1]["build_index"], 2);
  EXPECT_EQ(loads[2]["build_index"], 2);
  EXPECT_EQ(StageTransManager::i().currentStageNum, 2);
}

TEST_F(ScreenFlowTest, SplashFadesForThreeSecondsThenLoadsTheStageAndReturnsToGame) {
  FlowRun run(WithProbes(FlowRun::Opts(true)));
  run.Frame();
  EXPECT_TRUE(run.ActiveSelf("UIManager/Canvases/SplashCanvas"));
  EXPECT_TRUE(run.ActiveSelf("UIManager/Canvases/GameCanvas"));  // shown under the splash
  auto* image = run.Object("UIManager/Canvases/SplashCanvas/SplashImage").GetComponent<ck::Image>();
  EXPECT_LT(image->color().a, 0.05f);  // authored opaque, starts transparent

  const auto took = run.WaitUntil([&] { return !run.StageLoads().empty(); }, 5.0);
  ASSERT_TRUE(took);
  // The time counts from after the first frame above, hence the wider tolerance of two and a half
  // frames, about 0.042 s.
  EXPECT_NEAR(*took, 3.0, 2.5 / 60);
  run.Wait(0.1);
  EXPECT_FALSE(run.ActiveSelf("UIManager/Canvases/SplashCanvas"));
  EXPECT_EQ(run.ScreenChanges(), (std::vector<std::string>{"Game>Splash", "Splash>Game"}));
  EXPECT_EQ(OpenClose(), "PGame+1-0 PSplash+1-1 ");
  EXPECT_EQ(run.StageLoads().size(), 1u);
}

TEST_F(ScreenFlowTest, ALoadDuringTheSplashStopsItsOwnLoad) {
  FlowRun run(WithProbes(FlowRun::Opts(true)));
  run.Wait(1.0);
  StageTransManager::i().ReLoadStage();  // a load from elsewhere (the debug stage jump)
  // Reaches about 5 s after launch, well past the 3 s at which the splash would have loaded the
  // stage itself. A count of one therefore means only the outside load took place.
  run.Wait(4.0);
  EXPECT_EQ(run.StageLoads().size(), 1u);
  EXPECT_EQ(Variables::screenState, ScreenState::Game);
}

}  // namespace
}  // namespace curvekick
