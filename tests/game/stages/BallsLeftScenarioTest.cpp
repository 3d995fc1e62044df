// The balls-left row on the game overlay, through the binary on shipped stages: one icon per allowed
// ball that goes out as each ball is kicked, and no row on a stage with ten balls or more.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/StagePlayer.h"
#include "tests/support/TempFolder.h"

namespace {

using nlohmann::json;

// Per snapshot: {icons shown, icons still full}.
std::vector<std::pair<int, int>> Rows(const ck::test::CurvekickRun& r) {
  std::vector<std::pair<int, int>> rows;
  for (const json& snapshot : r.OfType("snapshot")) {
    int icons = 0, full = 0;
    for (const json& o : snapshot["objects"]) {
      const std::string path = o["path"];
      if (path.find("/BallsLeft/Ball") == std::string::npos) continue;
      const bool isFull = path.size() > 5 && path.ends_with("/Full");
      icons += !isFull;
      full += isFull && o["active"].get<bool>();
    }
    rows.emplace_back(icons, full);
  }
  return rows;
}

TEST(BallsLeftScenarioTest, TheRowCountsDownWithEveryKickOnAStageOfFewBalls) {
  ck::test::TempFolder folder;
  // Stage 2 allows three balls: three misses into the dummies, a snapshot before each and at the end.
  const json miss = {{"drag", {{"from", {540, 600}}, {"to", {540, 800}}, {"seconds", 0.4}}}};
  json steps =
      json::array({{{"wait_for", {{"screen", "Game"}, {"stage", 2}}}, {"timeout", 5}}, {{"wait", 0.5}}});
  for (int kick = 0; kick < 3; ++kick) {
    steps.push_back({{"snapshot", true}});
    steps.push_back(miss);
    steps.push_back({{"wait", 7}});
  }
  steps.push_back({{"snapshot", true}});
  const json scenario = {{"now", "2026-06-01T10:00:00"}, {"stage", 2}, {"steps", steps}};
  const auto file = folder.path() / "balls_left.json";
  std::ofstream(file) << scenario.dump();
  const auto run = ck::test::StagePlayer(CK_CURVEKICK_BINARY, CK_STAGE_ASSETS, folder.path()).Play(2, file);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::pair<int, int>> expected = {{3, 3}, {3, 2}, {3, 1}, {3, 0}};
  EXPECT_EQ(Rows(run), expected);
}

TEST(BallsLeftScenarioTest, AStageOfTenBallsOrMoreShowsNoRow) {
  ck::test::TempFolder folder;
  // Stage 1 keeps the default of 100 balls.
  const json scenario = {
      {"now", "2026-06-01T10:00:00"},
      {"steps", json::array({{{"wait_for", {{"screen", "Game"}, {"stage", 1}}}, {"timeout", 5}},
                             {{"snapshot", true}}})}};
  const auto file = folder.path() / "no_row.json";
  std::ofstream(file) << scenario.dump();
  const auto run = ck::test::StagePlayer(CK_CURVEKICK_BINARY, CK_STAGE_ASSETS, folder.path()).Play(1, file);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Rows(run), (std::vector<std::pair<int, int>>{{0, 0}}));
}

}  // namespace
