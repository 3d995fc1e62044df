// The figure and keeper stages, each cleared headless through the real input path (scripted drags on the
// swipe surface, taps on 3D figures) with the drag, and the wait before it, that solves it; and one
// stage lost. Stages are found by their file names, so renumbering the build list changes nothing here.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/StagePlayer.h"
#include "tests/support/TempFolder.h"

namespace {

using ck::test::CurvekickRun;
using nlohmann::json;

struct StageCase {
  const char* stage;     // the scene file's name after its number
  const char* scenario;  // next to this test
};

class FigureStagesTest : public ::testing::TestWithParam<StageCase> {
 protected:
  CurvekickRun Play(const StageCase& c) {
    return stages_.Play(c.stage, std::string(CK_STAGE_SCENARIOS) + "/" + c.scenario);
  }
  ck::test::TempFolder folder_;
  ck::test::StagePlayer stages_{CK_CURVEKICK_BINARY, CK_STAGE_ASSETS, folder_.path()};
};

TEST_P(FigureStagesTest, ItsSolutionClearsIt) {
  const StageCase& c = GetParam();
  const CurvekickRun r = Play(c);
  ASSERT_EQ(r.status, 0) << r.Failures();
  EXPECT_EQ(r.OfType("goal").size(), 1u);
  EXPECT_EQ(r.events.back()["stage"], stages_.Number(c.stage));
  for (const json& e : r.OfType("log")) EXPECT_NE(e["level"], "error") << e.dump();
}

INSTANTIATE_TEST_SUITE_P(Stages, FigureStagesTest,
                         ::testing::Values(StageCase{"Dancer", "clear_dancer.json"},
                                           StageCase{"Keeper", "clear_keeper.json"},
                                           StageCase{"Wobbler", "clear_wobbler.json"},
                                           StageCase{"Car", "clear_car.json"},
                                           StageCase{"WrongKeeper", "clear_wrong_keeper.json"},
                                           StageCase{"Finale", "clear_finale.json"}),
                         [](const auto& info) { return std::string(info.param.stage); });

// A straight kick into the dancer spoils the goal with the stage's one ball: the stage is lost.
TEST(FigureStageLostTest, KnockingTheDancerOverLosesItsStage) {
  ck::test::TempFolder folder;
  ck::test::StagePlayer stages(CK_CURVEKICK_BINARY, CK_STAGE_ASSETS, folder.path());
  const CurvekickRun r = stages.Play("Dancer", std::string(CK_STAGE_SCENARIOS) + "/fail_dancer.json");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.OfType("goal").empty());
  EXPECT_EQ(r.OfType("lose").size(), 1u);
}

}  // namespace
