// The figure and keeper stages, each cleared headless through the real input path (scripted drags on the
// swipe surface, taps on 3D figures) with the drag, and the wait before it, that solves it; and one
// stage lost. Stages are found by their file names, so renumbering the build list changes nothing here.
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

struct StageCase {
  const char* stage;     // the scene file's name after its number
  const char* scenario;  // next to this test
};

class FigureStagesTest : public ::testing::TestWithParam<StageCase> {
 protected:
  CurvekickRun Play(const StageCase& c) {
    const int stage = ck::test::StageOf(CK_STAGE_ASSETS, std::string("_") + c.stage + ".json");
    return ck::test::RunCurvekick(
        CK_CURVEKICK_BINARY,
        ck::test::WithoutLoginBonus({"--headless", "--assets", CK_STAGE_ASSETS, "--data-dir",
                                     (folder_.path() / "data").string(), "--stage", std::to_string(stage),
                                     "--scenario", std::string(CK_STAGE_SCENARIOS) + "/" + c.scenario,
                                     "--events", "-"}),
        folder_.path());
  }
  ck::test::TempFolder folder_;
};

TEST_P(FigureStagesTest, ItsSolutionClearsIt) {
  const StageCase& c = GetParam();
  const CurvekickRun r = Play(c);
  ASSERT_EQ(r.status, 0) << r.Failures();
  EXPECT_EQ(r.OfType("goal").size(), 1u);
  EXPECT_EQ(r.events.back()["stage"],
            ck::test::StageOf(CK_STAGE_ASSETS, std::string("_") + c.stage + ".json"));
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
  const int stage = ck::test::StageOf(CK_STAGE_ASSETS, "_Dancer.json");
  const CurvekickRun r = ck::test::RunCurvekick(
      CK_CURVEKICK_BINARY,
      ck::test::WithoutLoginBonus({"--headless", "--assets", CK_STAGE_ASSETS, "--data-dir",
                                   (folder.path() / "data").string(), "--stage", std::to_string(stage),
                                   "--scenario", std::string(CK_STAGE_SCENARIOS) + "/fail_dancer.json",
                                   "--events", "-"}),
      folder.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.OfType("goal").empty());
  EXPECT_EQ(r.OfType("lose").size(), 1u);
}

}  // namespace
