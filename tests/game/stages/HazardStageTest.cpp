// Clears every hazard stage headless through the real binary, the shipped assets and the real input
// path (a scripted drag on the swipe surface), each started with --stage at the number its file has in
// the build list; for the timed hazards the wait before the drag is part of the solution.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/game/stages/StageFiles.h"
#include "tests/support/CurvekickRun.h"
#include "tests/support/NoLoginBonus.h"
#include "tests/support/TempFolder.h"

namespace {

using ck::test::CurvekickRun;
using nlohmann::json;

/// The position of the object at `path` in a snapshot event.
json PositionIn(const json& snapshot, const std::string& path) {
  for (const json& o : snapshot["objects"])
    if (o["path"] == path) return o["position"];
  return nullptr;
}

class HazardStageTest : public ::testing::Test {
 protected:
  CurvekickRun Play(const std::string& stageFile, const std::string& scenario) {
    return ck::test::RunCurvekick(
        CK_CURVEKICK_BINARY,
        ck::test::WithoutLoginBonus(
            {"--headless", "--assets", CK_STAGE_ASSETS, "--data-dir", (folder_.path() / "data").string(),
             "--stage", std::to_string(ck::test::StageOf(CK_STAGE_ASSETS, stageFile)), "--scenario",
             std::string(CK_STAGE_SCENARIOS) + "/hazards/" + scenario, "--events", "-"}),
        folder_.path());
  }
  ck::test::TempFolder folder_;
};

struct Clearing {
  const char* stageFile;
  const char* scenario;
};

class HazardStageClears : public HazardStageTest, public ::testing::WithParamInterface<Clearing> {};

TEST_P(HazardStageClears, WithOneKick) {
  const CurvekickRun r = Play(GetParam().stageFile, GetParam().scenario);
  ASSERT_EQ(r.status, 0) << r.Failures();
  EXPECT_EQ(r.OfType("kick").size(), 1u);
  EXPECT_EQ(r.OfType("goal").size(), 1u);
  for (const json& e : r.OfType("log")) EXPECT_NE(e["level"], "error") << e.dump();
  EXPECT_EQ(r.events.back()["stage"], ck::test::StageOf(CK_STAGE_ASSETS, GetParam().stageFile));
}

INSTANTIATE_TEST_SUITE_P(EveryHazardStage, HazardStageClears,
                         ::testing::Values(Clearing{"20_FuseBomb.json", "clear_fuse_bomb.json"},
                                           Clearing{"21_Saw.json", "clear_saw.json"},
                                           Clearing{"22_BouncingBalls.json", "clear_bouncing_balls.json"},
                                           Clearing{"23_SawAndFuse.json", "clear_saw_and_fuse.json"},
                                           Clearing{"24_BallsAndFuse.json", "clear_balls_and_fuse.json"},
                                           Clearing{"25_SawAndBalls.json", "clear_saw_and_balls.json"}),
                         [](const auto& info) {
                           std::string name = info.param.stageFile;
                           return name.substr(3, name.size() - 8);
                         });

// The same kick as the clearing one, before the saw has cut the wall away, hits the wall.
TEST_F(HazardStageTest, SawStageKickedTooEarlyHitsTheWall) {
  const CurvekickRun r = Play("21_Saw.json", "saw_kick_too_early.json");
  ASSERT_EQ(r.status, 0) << r.Failures();
  EXPECT_TRUE(r.OfType("goal").empty());
}

// Waiting out the fuse: the bomb goes off, the goal is thrown away and the clearing kick no longer counts.
TEST_F(HazardStageTest, BombWinsWhenTheFuseBurnsDown) {
  const CurvekickRun r = Play("20_FuseBomb.json", "bomb_goes_off_first.json");
  ASSERT_EQ(r.status, 0) << r.Failures();
  EXPECT_TRUE(r.OfType("goal").empty());
  const auto snapshots = r.OfType("snapshot");
  ASSERT_EQ(snapshots.size(), 2u);
  const json before = PositionIn(snapshots[0], "Goal"), after = PositionIn(snapshots[1], "Goal");
  ASSERT_TRUE(before.is_array() && after.is_array());
  EXPECT_GT(std::abs(after[2].get<double>() - before[2].get<double>()) +
                std::abs(after[1].get<double>() - before[1].get<double>()),
            2.0)
      << "the goal was thrown: " << before << " -> " << after;
}

}  // namespace
