// Clears each mechanism stage headless through the real binary and the real input path: the splash,
// then a wait and one drag on the swipe surface. The wait is part of each solution: the same drag after
// another wait misses, because the mechanism stands elsewhere by then.
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/StagePlayer.h"
#include "tests/support/TempFolder.h"

namespace {

using ck::test::CurvekickRun;
using nlohmann::json;

struct Solution {
  const char* stage;  // the scene file's name after its number
  double wait;        // seconds of play before the drag
  int dx;             // sideways drag, pixels
  double missWait;    // a wait after which the same drag does not score
};

void PrintTo(const Solution& s, std::ostream* os) { *os << s.stage; }

class MechanismStagesTest : public ::testing::TestWithParam<Solution> {
 protected:
  /// One headless run of stage `stage`: the splash, `wait` seconds of play, the drag, then up to 5 s
  /// for the clear screen. A login bonus is an hour old, so no wheel opens.
  CurvekickRun Play(int stage, double wait, int dx) {
    const json save = {
        {"isOffSE", false},
        {"isOffVibration", false},
        {"coinCount", 0},
        {"receivedLoginBonusUserDateTime",
         {{"year", 2026}, {"month", 6}, {"day", 1}, {"hour", 9}, {"minute", 0}, {"second", 0}}}};
    const json scenario = {{"stage", stage},
                           {"now", "2026-06-01T10:00:00"},
                           {"data", {{"save", save.dump()}}},
                           {"steps",
                            {{{"wait_for", {{"screen", "Splash"}}}, {"timeout", 1}},
                             {{"wait_for", {{"screen", "Game"}, {"stage", stage}}}, {"timeout", 6}},
                             {{"wait", wait}},
                             {{"drag", {{"from", {540, 600}}, {"to", {540 + dx, 760}}, {"seconds", 0.4}}}},
                             {{"wait_for", {{"screen", "Clear"}}}, {"timeout", 5}}}}};
    const std::filesystem::path file = folder_.path() / "scenario.json";
    std::ofstream(file) << scenario.dump();
    return stages_.Play(stage, file);
  }

  ck::test::TempFolder folder_;
  ck::test::StagePlayer stages_{CK_CURVEKICK_BINARY, CK_STAGE_ASSETS, folder_.path()};
};

TEST_P(MechanismStagesTest, ClearedByItsTimedDrag) {
  const Solution& s = GetParam();
  const int stage = stages_.Number(s.stage);

  const CurvekickRun cleared = Play(stage, s.wait, s.dx);
  ASSERT_EQ(cleared.status, 0) << cleared.err;
  EXPECT_EQ(cleared.OfType("kick").size(), 1u);
  EXPECT_EQ(cleared.OfType("goal").size(), 1u);
  for (const json& e : cleared.OfType("log")) EXPECT_NE(e["level"], "error") << e.dump();
  EXPECT_EQ(cleared.events.back()["screen"], "Clear");
  EXPECT_EQ(cleared.events.back()["stage"], stage);

  const CurvekickRun missed = Play(stage, s.missWait, s.dx);
  EXPECT_EQ(missed.status, 1) << "the same drag after " << s.missWait << " s should not score";
  EXPECT_EQ(missed.OfType("kick").size(), 1u);
  EXPECT_TRUE(missed.OfType("goal").empty());
}

INSTANTIATE_TEST_SUITE_P(Stages, MechanismStagesTest,
                         ::testing::Values(Solution{"Patrol", 0.8, 0, 2.3}, Solution{"Lift", 1.4, 0, 1.8},
                                           Solution{"Carousel", 0.3, 0, 1.8}, Solution{"Swell", 0.3, 0, 0.6},
                                           Solution{"Lever", 0.3, 0, 3.3}, Solution{"Shove", 0.3, -200, 1.5},
                                           Solution{"Squeeze", 1.8, 0, 1.5}, Solution{"Switch", 0.3, 0, 0.9}),
                         [](const ::testing::TestParamInfo<Solution>& info) {
                           return std::string(info.param.stage);
                         });

}  // namespace
