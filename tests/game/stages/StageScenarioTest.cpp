// Plays the shipped stages headless, through the real binary, the real assets and the real input path
// (scripted drags on the stage's swipe surface, taps on the result screens' buttons).
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/CurvekickRun.h"
#include "tests/support/NoLoginBonus.h"
#include "tests/support/StageFiles.h"
#include "tests/support/TempFolder.h"

namespace {

using ck::test::CurvekickRun;
using nlohmann::json;
using Outcome = CurvekickRun;

/// Build indexes of the scene loads, in order.
std::vector<int> Loads(const Outcome& r) {
  std::vector<int> loads;
  for (const json& e : r.OfType("scene_loaded")) loads.push_back(e["build_index"].get<int>());
  return loads;
}

/// Number of stages the shipped build list has (every scene file but the launch scene).
int ShippedStageCount() { return static_cast<int>(ck::test::StageFiles(CK_STAGE_ASSETS).size()); }

/// Event types in stream order, keeping only the play events.
std::vector<std::string> PlayEvents(const Outcome& r) {
  std::vector<std::string> seq;
  for (const json& e : r.events) {
    const std::string type = e["type"];
    if (type == "kick" || type == "goal" || type == "lose" || type == "scene_loaded")
      seq.push_back(type == "scene_loaded" ? "load " + std::to_string(e["build_index"].get<int>()) : type);
  }
  return seq;
}

class StageScenarioTest : public ::testing::Test {
 protected:
  Outcome Curvekick(const std::vector<std::string>& args) {
    return ck::test::RunCurvekick(CK_CURVEKICK_BINARY, ck::test::WithoutLoginBonus(args), folder_.path());
  }

  /// A headless run of one of the scenarios next to this test, on the shipped assets (or `assets`), in
  /// a fresh store.
  Outcome Play(const std::string& scenario, const std::string& assets = CK_STAGE_ASSETS) {
    return Curvekick({"--headless", "--assets", assets, "--data-dir", (folder_.path() / "data").string(),
                      "--scenario", std::string(CK_STAGE_SCENARIOS) + "/" + scenario, "--events", "-",
                      "--seconds", "120"});
  }

  /// The shipped assets with only the launch scene and the first `stages` stages in the build list.
  std::string FirstStages(int stages) {
    namespace fs = std::filesystem;
    const fs::path root = folder_.path() / "assets";
    fs::create_directories(root / "scenes");
    for (const auto& entry : fs::directory_iterator(CK_STAGE_ASSETS))
      if (entry.path().filename() != "scenes")
        fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    std::vector<fs::path> scenes;
    for (const auto& entry : fs::directory_iterator(fs::path(CK_STAGE_ASSETS) / "scenes"))
      scenes.push_back(entry.path());
    std::sort(scenes.begin(), scenes.end());
    for (int k = 0; k <= stages && k < static_cast<int>(scenes.size()); ++k)
      fs::create_symlink(scenes[k], root / "scenes" / scenes[k].filename());
    return root.string();
  }

  ck::test::TempFolder folder_;
};

TEST_F(StageScenarioTest, ShippedScenesPassTheChecker) {
  const Outcome r = Curvekick({"check-scenes", "--assets", CK_STAGE_ASSETS});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
}

// An ordinary sideways drag clears stage 1; the clear screen's next button leads to stage 2.
TEST_F(StageScenarioTest, OrdinaryDragClearsStage1AndNextLeadsToStage2) {
  const Outcome r = Play("clear_stage1_then_next.json");
  ASSERT_EQ(r.status, 0) << r.Failures();
  EXPECT_EQ(PlayEvents(r), (std::vector<std::string>{"load 0", "load 1", "kick", "goal", "load 2"}));
  const json velocity = r.OfType("kick").at(0)["velocity"];
  EXPECT_GT(velocity[0].get<double>(), 0.0) << "a drag to the right aims right";
  EXPECT_GT(velocity[1].get<double>(), 0.0) << "the kick lifts the ball";
  EXPECT_GT(velocity[2].get<double>(), 5.0) << "the kick goes towards the goal";
  EXPECT_EQ(r.events.back()["screen"], "Game");
  EXPECT_EQ(r.events.back()["stage"], 2);
}

// Three balls that hit the wall use up stage 2: the failed screen opens and its restart button reloads
// the stage with its balls back.
TEST_F(StageScenarioTest, MissesUseUpStage2AndRestartReloadsIt) {
  const Outcome r = Play("miss_stage2_until_failed.json");
  ASSERT_EQ(r.status, 0) << r.Failures();
  EXPECT_EQ(PlayEvents(r), (std::vector<std::string>{"load 0", "load 1", "kick", "goal", "load 2", "kick",
                                                     "kick", "kick", "lose", "load 2"}));
  std::vector<std::string> screens;
  for (const json& e : r.OfType("screen")) screens.push_back(e["to"]);
  ASSERT_GE(screens.size(), 2u);
  EXPECT_EQ(screens[screens.size() - 2], "Failed");
  EXPECT_EQ(screens.back(), "Game");
  // The lose check fires six seconds after the last kick.
  const double lastKick = r.OfType("kick").back()["t"].get<double>();
  EXPECT_NEAR(r.OfType("lose").at(0)["t"].get<double>() - lastKick, 6.0, 0.1);
}

// Every one of the first five stages: a straight drag does not score (stages 2 to 5 need aim and curve),
// the tuned drag does, and the next button walks on; after the last stage (the build list cut to these
// five) it loads the last stage again.
TEST_F(StageScenarioTest, EveryStageIsClearedByItsAimedCurve) {
  const Outcome r = Play("play_through.json", FirstStages(5));
  ASSERT_EQ(r.status, 0) << r.Failures();
  EXPECT_EQ(Loads(r), (std::vector<int>{0, 1, 2, 3, 4, 5, 5}));
  EXPECT_EQ(r.OfType("kick").size(), 9u);
  EXPECT_EQ(r.OfType("goal").size(), 5u);
  EXPECT_TRUE(r.OfType("lose").empty());
}

// Sixty seeded random taps, drags of every length and speed (degenerate ones included) and button taps
// over the real game: nothing throws or logs an error, and the run still plays (kicks, goals, loads).
TEST_F(StageScenarioTest, RandomTapsAndDragsNeverLogAnError) {
  const Outcome r = Play("random_taps_and_drags.json");
  ASSERT_EQ(r.status, 0) << r.Failures();
  for (const json& e : r.OfType("log")) EXPECT_NE(e["level"], "error") << e.dump();
  EXPECT_FALSE(r.OfType("kick").empty());
  EXPECT_GT(Loads(r).size(), 2u);
}

// --stage N and a scenario's "stage" start the run at stage N after the usual launch (splash first);
// the option wins over the file. A stage the build list does not have, or no stage number at all, is bad
// input.
TEST_F(StageScenarioTest, ARunStartsAtTheGivenStage) {
  const Outcome r = Curvekick(
      {"--headless", "--assets", CK_STAGE_ASSETS, "--stage", "3", "--events", "-", "--seconds", "4"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto loads = r.OfType("scene_loaded");
  ASSERT_EQ(loads.size(), 2u) << r.out;
  EXPECT_EQ(loads[0]["build_index"], 0);
  EXPECT_EQ(loads[1]["build_index"], 3);
  EXPECT_EQ(loads[1]["stage"], 3);
  EXPECT_EQ(r.events.back()["stage"], 3);

  const std::string scenario = (folder_.path() / "stage.json").string();
  std::ofstream(scenario) << R"({"stage": 4, "steps": [{"wait_for": {"screen": "Game", "stage": 4}}]})";
  const Outcome fromFile =
      Curvekick({"--headless", "--assets", CK_STAGE_ASSETS, "--scenario", scenario, "--events", "-"});
  ASSERT_EQ(fromFile.status, 0) << fromFile.Failures();
  EXPECT_EQ(Loads(fromFile), (std::vector<int>{0, 4}));
  const Outcome optionWins = Curvekick({"--headless", "--assets", CK_STAGE_ASSETS, "--scenario", scenario,
                                        "--stage", "2", "--events", "-", "--seconds", "4"});
  EXPECT_EQ(Loads(optionWins), (std::vector<int>{0, 2}));

  struct Case {
    std::string stage, message;
  };
  for (const Case& c :
       {Case{"0", "--stage expects a stage number"}, Case{"x", "--stage expects"},
        Case{"-2", "--stage expects"},
        Case{std::to_string(ShippedStageCount() + 1),
             "stage " + std::to_string(ShippedStageCount() + 1) + " is beyond the build list"}}) {
    const Outcome bad = Curvekick({"--headless", "--assets", CK_STAGE_ASSETS, "--stage", c.stage});
    EXPECT_EQ(bad.status, 2) << c.stage;
    EXPECT_NE(bad.err.find(c.message), std::string::npos) << bad.err;
  }
  std::ofstream(scenario) << R"({"stage": 0, "steps": []})";
  const Outcome badFile = Curvekick({"--headless", "--assets", CK_STAGE_ASSETS, "--scenario", scenario});
  EXPECT_EQ(badFile.status, 2);
  EXPECT_NE(badFile.err.find("\"stage\" must be a stage number"), std::string::npos) << badFile.err;
}

// Each shipped stage gives its orbit once (start, end on the goal line, marker count) and the markers
// are placed by code: they land where the hand-placed markers of the earlier stage files were (world
// positions, the root first, taken from those files).
TEST_F(StageScenarioTest, OrbitMarkersArePlacedWhereTheHandPlacedOnesWere) {
  using Points = std::vector<std::array<double, 3>>;
  const Points low13 = {{0, 0.6290, 1.3100},  {0, 0.9628, 2.6199}, {0, 1.2013, 3.9300}, {0, 1.3443, 5.2399},
                        {0, 1.3918, 6.5500},  {0, 1.3443, 7.8599}, {0, 1.2013, 9.1701}, {0, 0.9628, 10.4799},
                        {0, 0.6290, 11.7901}, {0, 0.2000, 13.1000}};
  const Points low = {{0, 0.6450, 1.3600},  {0, 0.9916, 2.7201}, {0, 1.2391, 4.0801}, {0, 1.3876, 5.4399},
                      {0, 1.4370, 6.8000},  {0, 1.3876, 8.1600}, {0, 1.2391, 9.5201}, {0, 0.9916, 10.8799},
                      {0, 0.6450, 12.2400}, {0, 0.1996, 13.6000}};
  const Points high = {{0, 0.7710, 1.3600},  {0, 1.2148, 2.7201}, {0, 1.5320, 4.0801}, {0, 1.7223, 5.4399},
                       {0, 1.7858, 6.8000},  {0, 1.7223, 8.1600}, {0, 1.5320, 9.5201}, {0, 1.2148, 10.8799},
                       {0, 0.7710, 12.2400}, {0, 0.2003, 13.6000}};
  const std::vector<const Points*> handPlaced = {&low13, &low, &high, &low, &high};
  const std::string scenario = (folder_.path() / "orbit.json").string();
  for (int stage = 1; stage <= 5; ++stage) {
    std::ofstream(scenario) << R"({"steps": [{"wait_for": {"screen": "Splash"}, "timeout": 1},
                                             {"wait_for": {"screen": "Game", "stage": )"
                            << stage << R"(}}, {"snapshot": true}]})";
    const Outcome r = Curvekick({"--headless", "--assets", CK_STAGE_ASSETS, "--scenario", scenario, "--stage",
                                 std::to_string(stage), "--events", "-"});
    ASSERT_EQ(r.status, 0) << r.Failures();
    std::map<std::string, json> byPath;
    const auto snapshots = r.OfType("snapshot");
    ASSERT_EQ(snapshots.size(), 1u) << r.out;
    for (const json& o : snapshots[0]["objects"]) byPath[o["path"]] = o;
    const Points& want = *handPlaced[static_cast<std::size_t>(stage - 1)];
    for (std::size_t i = 0; i < want.size(); ++i) {
      const std::string path = i == 0 ? "Orbit" : "Orbit/M" + std::to_string(i);
      ASSERT_TRUE(byPath.contains(path)) << "stage " << stage << ": no " << path;
      for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(byPath[path]["position"][axis].get<double>(), want[i][static_cast<std::size_t>(axis)],
                    2e-3)
            << "stage " << stage << ", " << path << ", axis " << axis;
    }
  }
}

TEST_F(StageScenarioTest, SameScenarioGivesTheSameStream) {
  const Outcome first = Play("clear_stage1_then_next.json");
  const Outcome second = Play("clear_stage1_then_next.json");
  ASSERT_EQ(first.status, 0) << first.Failures();
  EXPECT_EQ(first.out, second.out);
}

}  // namespace
