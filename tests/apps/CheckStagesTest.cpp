// `curvekick check-stages` through the real binary on small stage lists made from the shipped launch
// scene, stage 1 and a fixture stage.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/CurvekickRun.h"
#include "tests/support/TempFolder.h"

namespace ck {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class CheckStagesTest : public ::testing::Test {
 protected:
  /// An assets folder: the shipped one's prefabs, animations and Resources, and as scenes the launch
  /// scene, stage 1 and, when given, the fixture stage `second`.
  fs::path Assets(const std::string& second = "") {
    const fs::path shipped = CK_STAGE_ASSETS;
    const fs::path root = folder.path() / "assets";
    fs::create_directories(root / "scenes");
    for (const char* sub : {"prefabs", "animations", "Resources"})
      if (fs::exists(shipped / sub)) fs::create_directory_symlink(shipped / sub, root / sub);
    fs::copy_file(shipped / "scenes/00_Launch.json", root / "scenes/00_Launch.json");
    fs::copy_file(shipped / "scenes/01_Stage1.json", root / "scenes/01_Stage1.json");
    if (!second.empty())
      fs::copy_file(fs::path(CK_APP_FIXTURES) / "check_stages" / second, root / "scenes" / second);
    return root;
  }

  test::CurvekickRun Check(const fs::path& assets, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"check-stages", "--assets", assets.string(), "--out", out().string(),
                                     "--jobs",       "4"};
    args.insert(args.end(), more.begin(), more.end());
    return test::RunCurvekick(CK_CURVEKICK_BINARY, args, folder.path());
  }

  fs::path out() const { return folder.path() / "replays"; }
  json Report() const { return json::parse(test::ReadFile(out() / "report.json")); }

  test::TempFolder folder;
};

// The goal walled off: that stage is reported as not clearable with the reason, has no replay, and the
// exit status is 1; the stage beside it is still proven, and its replay passes.
TEST_F(CheckStagesTest, AWalledOffGoalIsNotClearable) {
  const test::CurvekickRun r = Check(Assets("02_Walled.json"));
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("1 of 2 stages cannot be cleared"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("stage 2 of 2 (02_Walled.json)... NOT clearable"), std::string::npos) << r.err;
  const json report = Report();
  ASSERT_EQ(report["stages"].size(), 2u);
  EXPECT_FALSE(report["clearable"].get<bool>());
  const json& open = report["stages"][0];
  const json& walled = report["stages"][1];
  EXPECT_TRUE(open["clearable"].get<bool>());
  EXPECT_EQ(open["replay"], "stage-01.json");
  EXPECT_GT(open["share"].get<double>(), 0.0);
  EXPECT_FALSE(walled["clearable"].get<bool>());
  EXPECT_EQ(walled["share"], 0.0);
  EXPECT_EQ(walled["waits"].size(), 11u) << "nothing cleared, so every wait was searched";
  EXPECT_NE(walled["reason"].get<std::string>().find("Clear"), std::string::npos) << walled.dump();
  EXPECT_TRUE(fs::exists(out() / "stage-01.json"));
  EXPECT_FALSE(fs::exists(out() / "stage-02.json"));

  const test::CurvekickRun replay =
      test::RunCurvekick(CK_CURVEKICK_BINARY,
                         {"--headless", "--assets", (folder.path() / "assets").string(), "--scenario",
                          (out() / "stage-01.json").string(), "--events", "-"},
                         folder.path());
  EXPECT_EQ(replay.status, 0) << replay.out << replay.err;
  EXPECT_EQ(replay.OfType("kick").size(), 1u);
  EXPECT_EQ(replay.OfType("goal").size(), 1u);
}

// --stage checks that stage alone; two runs write the same report.
TEST_F(CheckStagesTest, OneStageAloneAndTheSameReportTwice) {
  const fs::path assets = Assets("02_Walled.json");
  const test::CurvekickRun first = Check(assets, {"--stage", "1"});
  ASSERT_EQ(first.status, 0) << first.out << first.err;
  const std::string report = test::ReadFile(out() / "report.json");
  EXPECT_EQ(Report()["stages"].size(), 1u);
  const test::CurvekickRun second = Check(assets, {"--stage", "1", "--jobs", "1"});
  ASSERT_EQ(second.status, 0) << second.out << second.err;
  EXPECT_EQ(test::ReadFile(out() / "report.json"), report) << "the same assets give the same report";
}

TEST_F(CheckStagesTest, BadInputExitsTwoNamingWhatIsWrong) {
  struct Case {
    std::string second;
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {"02_Broken.json", {}, "02_Broken.json"},
      {"", {"--stage", "2"}, "stage 2 is beyond the build list: it has 1 stage"},
      {"", {"--jobs", "0"}, "--jobs expects a number of tries at once from 1"},
      {"", {"--seconds", "3"}, "check-stages takes only --assets DIR, --stage N, --jobs J and --out DIR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    fs::remove_all(folder.path() / "assets");
    const test::CurvekickRun r = Check(Assets(c.second), c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(out() / "report.json"));
  }
}

}  // namespace
}  // namespace ck
