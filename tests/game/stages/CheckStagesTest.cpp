// The stage checker over the shipped build list: every stage is proven clearable, and the replay it
// writes for each passes when run on its own.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/CurvekickRun.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs the binary once to check the stages and write report.json, then once more per report entry,
// feeding that entry's replay back in as a scenario. The report drives the loop, and the temporary
// folder must outlive every run because the replays lie in it.
TEST(ShippedStagesTest, EveryStageIsProvenClearableAndEachReplayPasses) {
  ck::test::TempFolder folder;
  const fs::path replays = folder.path() / "replays";
  std::vector<std::string> args = {"check-stages", "--assets", CK_STAGE_ASSETS, "--out", replays.string(),
                                   "--jobs",       "4"};
#ifdef CK_CHECK_ONE_STAGE
  // Narrows the check to stage 1; the loop below follows, since it takes its stages from the
  // report.
  args.insert(args.end(), {"--stage", "1"});
#endif
  const ck::test::CurvekickRun check = ck::test::RunCurvekick(CK_CURVEKICK_BINARY, args, folder.path());
  ASSERT_EQ(check.status, 0) << check.out << check.err;
  const json report = json::parse(ck::test::ReadFile(replays / "report.json"));
  // With an empty list the loop would check nothing and the test would still pass.
  ASSERT_FALSE(report["stages"].empty());
  for (const json& stage : report["stages"]) {
    SCOPED_TRACE(stage["scene"].get<std::string>());
    // Fatal, so the first stage not proven ends the test before its replay is run.
    ASSERT_TRUE(stage["clearable"].get<bool>()) << stage.dump();
    const ck::test::CurvekickRun replay =
        ck::test::RunCurvekick(CK_CURVEKICK_BINARY,
                               {"--headless", "--assets", CK_STAGE_ASSETS, "--scenario",
                                (replays / stage["replay"]).string(), "--events", "-"},
                               folder.path());
    EXPECT_EQ(replay.status, 0) << replay.out << replay.err;
    EXPECT_EQ(replay.OfType("kick").size(), 1u);
    ASSERT_EQ(replay.OfType("goal").size(), 1u);
    EXPECT_EQ(replay.events.back()["stage"], stage["stage"]);
  }
}

}  // namespace
