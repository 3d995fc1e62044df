// Scenario runs of the real curvekick binary on the real launch scene and the fixture stages.

#ifdef CK_CURVEKICK_BINARY  // built only where the app is

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/CurvekickRun.h"
#include "tests/support/NoLoginBonus.h"
#include "tests/support/TempFolder.h"

namespace curvekick {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using Result = ck::test::CurvekickRun;

// Runs the built binary as a child of the test: Assets lays out a folder the binary can launch
// from, RunScenario writes the steps beside it and starts the run, and the tests read status,
// output and parsed events from the Result. Everything is written under one temporary folder per
// test.
class LaunchScenarioTest : public ::testing::Test {
 protected:
  // An assets folder: the real resources and launch scene (with the splash switch set) and `stages`
  // fixture stages.
  fs::path Assets(bool splash, int stages) {
    const fs::path assets = dir_ / "assets";
    fs::create_directories(assets / "scenes");
    // Neither this copy nor copy_file below may overwrite, and both throw on an existing file, so
    // a test can call Assets only once. To run twice, keep the returned path and pass it again, as
    // the retry test does.
    fs::copy(fs::path(CK_SOURCE_ASSETS) / "Resources", assets / "Resources", fs::copy_options::recursive);
    // The last two arguments make malformed JSON throw and let the scene file contain comments.
    // The comments are lost in the copy that is written out.
    json launch = json::parse(ck::test::ReadFile(fs::path(CK_SOURCE_ASSETS) / "scenes/00_Launch.json"),
                              nullptr, true, true);
    // The switch is found by position: first object, first component. Non-const indexing creates
    // what is absent, so reordering the launch scene would not fail here but would put the key on
    // another component.
    launch["objects"][0]["components"][0]["isShowSplash"] = splash;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the binary can open it.
    std::ofstream(assets / "scenes/00_Launch.json") << launch.dump(2);
    // Two fixtures serve any count: odd numbers copy 01, even ones 02, so stage 3 is 01_Stage.json
    // saved as 03_Stage.json. With zero stages only the launch scene is left.
    for (int n = 1; n <= stages; ++n)
      fs::copy_file(fs::path(CK_FLOW_FIXTURES) / "scenes" / (n % 2 ? "01_Stage.json" : "02_Stage.json"),
                    assets / "scenes" / std::string("0").append(std::to_string(n)).append("_Stage.json"));
    return assets;
  }

  Result Run(const std::vector<std::string>& args) {
    return ck::test::RunCurvekick(CK_CURVEKICK_BINARY, ck::test::WithoutLoginBonus(args), dir_);
  }

  Result RunScenario(const fs::path& assets, const std::string& scenario) {
    const fs::path file = dir_ / "scenario.json";
    std::ofstream(file) << scenario;
    return Run({"--headless", "--assets", assets.string(), "--events", "-", "--scenario", file.string()});
  }

  ck::test::TempFolder folder_;
  // Initialised from folder_, so it must stay declared after it.
  const fs::path dir_ = folder_.path();
};

TEST_F(LaunchScenarioTest, SplashFadesForThreeSecondsThenTheFirstStagePlaysInGame) {
  const Result r = RunScenario(Assets(true, 2), R"({
    "steps": [
      { "wait": 0.1 },
      { "expect": { "screen": "Splash", "stage": 1, "active": "UIManager/Canvases/SplashCanvas",
                    "text": { "path": "UIManager/Canvases/GameCanvas/StageNumText", "equals": "LEVEL 001" } } },
      { "wait_for": { "screen": "Game" }, "timeout": 5 },
      { "wait": 0.1 },
      { "expect": { "stage": 1, "inactive": "UIManager/Canvases/SplashCanvas", "coins": 0 } }
    ]})");
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_EQ(r.Screens(), (std::vector<std::string>{"Game>Splash", "Splash>Game"}));
  const auto loads = r.OfType("scene_loaded");
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[1]["build_index"], 1);
  // Measured from the first screen event, Game>Splash, to the stage load, loads[0] being the
  // launch scene. The tolerance is one and a half frames at 60 per second, 0.025 s.
  EXPECT_NEAR(loads[1]["t"].get<double>() - r.OfType("screen")[0]["t"].get<double>(), 3.0, 1.5 / 60);
  ASSERT_EQ(r.OfType("save").size(), 1u);  // the first launch stores the default record
  EXPECT_EQ(r.events.back()["screen"], "Game");
}

TEST_F(LaunchScenarioTest, WithoutSplashTheStageLoadsAtOnceAndRetryReloadsIt) {
  const std::string scenario = R"({
    "data": { "save": "{\"coinCount\":5}" },
    "steps": [
      { "wait": 0.2 },
      { "expect": { "screen": "Game", "stage": 1, "coins": 5, "inactive": "UIManager/Canvases/ClearCanvas" } },
      { "tap_object": "UIManager/Canvases/GameCanvas/RetryButton" },
      { "wait": 0.2 },
      { "expect": { "screen": "Game", "stage": 1 } }
    ]})";
  const fs::path assets = Assets(false, 2);
  const Result r = RunScenario(assets, scenario);
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  // The run starts in Game and a retry from Game stays there, so no screen event is due.
  EXPECT_TRUE(r.Screens().empty());
  const auto loads = r.OfType("scene_loaded");
  ASSERT_EQ(loads.size(), 3u);  // launch, first stage, retry
  EXPECT_EQ(loads[1]["build_index"], 1);
  EXPECT_EQ(loads[2]["build_index"], 1);
  EXPECT_LT(loads[1]["t"].get<double>(), 0.05);

  // Same inputs, same run.
  const Result again = RunScenario(assets, scenario);
  EXPECT_EQ(again.out, r.out);
}

TEST_F(LaunchScenarioTest, BuildWithoutAStageSceneIsRefused) {
  const fs::path assets = Assets(true, 0);
  const Result check = Run({"check-scenes", "--assets", assets.string()});
  EXPECT_EQ(check.status, 2);
  EXPECT_NE(check.err.find("no stage scene"), std::string::npos) << check.err;

  // The wait of 4 s outlasts the three-second splash, so a stage load at its end would still fall
  // inside the run and show in the events.
  const Result launch = RunScenario(assets, R"({ "steps": [{ "wait": 4 }] })");
  EXPECT_EQ(launch.status, 2);
  EXPECT_NE(launch.err.find("no stage scene after the launch scene"), std::string::npos) << launch.err;
  EXPECT_TRUE(launch.OfType("scene_loaded").empty()) << launch.out;  // never the launch scene as a stage
  EXPECT_TRUE(launch.Screens().empty());                             // no splash either
}

}  // namespace
}  // namespace curvekick

#endif  // CK_CURVEKICK_BINARY
