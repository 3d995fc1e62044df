// Clears every hazard stage headless through the real binary, the shipped assets and the real input
// path (a scripted drag on the swipe surface), each started with --stage at the number its file has in
// the build list; for the timed hazards the wait before the drag is part of the solution.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/StagePlayer.h"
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
  CurvekickRun Play(const std::string& stage, const std::string& scenario) {
    return stages_.Play(stage, std::string(CK_STAGE_SCENARIOS) + "/hazards/" + scenario);
  }

  ck::test::TempFolder folder_;
  ck::test::StagePlayer stages_{CK_CURVEKICK_BINARY, CK_STAGE_ASSETS, folder_.path()};
};

struct Clearing {
  const char* stage;  // the scene file's name after its number
  const char* scenario;
};

class HazardStageClears : public HazardStageTest, public ::testing::WithParamInterface<Clearing> {};

TEST_P(HazardStageClears, WithOneKick) {
  const CurvekickRun r = Play(GetParam().stage, GetParam().scenario);
  ASSERT_EQ(r.status, 0) << r.Failures();
  EXPECT_EQ(r.OfType("kick").size(), 1u);
  EXPECT_EQ(r.OfType("goal").size(), 1u);
  for (const json& e : r.OfType("log")) EXPECT_NE(e["level"], "error") << e.dump();
  EXPECT_EQ(r.events.back()["stage"], stages_.Number(GetParam().stage));
}

INSTANTIATE_TEST_SUITE_P(EveryHazardStage, HazardStageClears,
                         ::testing::Values(Clearing{"FuseBomb", "clear_fuse_bomb.json"},
                                           Clearing{"Saw", "clear_saw.json"},
                                           Clearing{"BouncingBalls", "clear_bouncing_balls.json"},
                                           Clearing{"SawAndFuse", "clear_saw_and_fuse.json"},
                                           Clearing{"BallsAndFuse", "clear_balls_and_fuse.json"},
                                           Clearing{"SawAndBalls", "clear_saw_and_balls.json"}),
                         [](const auto& info) { return std::string(info.param.stage); });

// The same kick as the clearing one, before the saw has cut the wall away, hits the wall.
TEST_F(HazardStageTest, SawStageKickedTooEarlyHitsTheWall) {
  const CurvekickRun r = Play("Saw", "saw_kick_too_early.json");
  ASSERT_EQ(r.status, 0) << r.Failures();
  EXPECT_TRUE(r.OfType("goal").empty());
}

// Waiting out the fuse: the bomb goes off, the goal is thrown away and the clearing kick no longer counts.
TEST_F(HazardStageTest, BombWinsWhenTheFuseBurnsDown) {
  const CurvekickRun r = Play("FuseBomb", "bomb_goes_off_first.json");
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
