// Scenario runs of the real binary on the shipped assets: the daily login wheel through the real
// pointer path, no wheel within 24 hours, the switches across a relaunch, and the debug screen's stage
// jump and store wipe (the test build is a development build).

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

// Runs the built binary headless on a JSON scenario and judges it by its exit status and the
// events it reports. Run writes the scenario, launches the process and returns the result, from
// which the tests pick saves, screen changes and scene loads. Each test has its own fixture and so
// its own folder, while two Run calls within one test share the data folder; that is how a
// relaunch on the same store is played. The status is asserted first, with Failures as the
// message, before the events are examined.
class ScreensScenarioTest : public ::testing::Test {
 protected:
  // A headless run of `scenario` on the shipped assets with the store in `data/` of the test's folder.
  Result Run(const std::string& scenario, std::vector<std::string> extra = {}) {
    const fs::path file = folder_.path() / "scenario.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the binary opens it. A second Run overwrites the same file.
    std::ofstream(file) << scenario;
    std::vector<std::string> args{"--headless", "--assets",    CK_SOURCE_ASSETS, "--data-dir", data_.string(),
                                  "--scenario", file.string(), "--events",       "-"};
    args.insert(args.end(), extra.begin(), extra.end());
    return ck::test::RunCurvekick(CK_CURVEKICK_BINARY, args, folder_.path());
  }
  // The save records written, in order.
  static std::vector<json> Saves(const Result& r) {
    std::vector<json> out;
    // The record travels as a string inside the event, so it needs a parse of its own.
    for (const json& e : r.OfType("save")) out.push_back(json::parse(e["json"].get<std::string>()));
    return out;
  }
  // Joins the error output with each failed expectation, so a bad status shows which step went
  // wrong.
  static std::string Failures(const Result& r) {
    std::string out = r.err;
    for (const json& e : r.OfType("expect_failed")) out += e.dump() + "\n";
    return out;
  }

  ck::test::TempFolder folder_;
  // Must stay declared after folder_: members are initialised in declaration order, and this one
  // reads the folder's path.
  const fs::path data_ = folder_.path() / "data";
};

// The raw string keeps the backslashes, because the record is spliced into a quoted JSON string
// and its inner quotes must arrive escaped. The last bonus is at 08:00 on the 21st, so a run at
// 09:00 on the 22nd is 25 hours later and one at 07:59 is 23 hours 59 minutes later.
constexpr const char* kDueRecord =
    R"({\"coinCount\":5,\"receivedLoginBonusUserDateTime\":{\"year\":2026,\"month\":12,\"day\":21,\"hour\":8,\"minute\":0,\"second\":0}})";

TEST_F(ScreensScenarioTest, ADueBonusSpinsClaimsShowsTheNewCountSavesOnceAndReturnsToPlay) {
  // The same button is tapped twice. After the first tap the screen is still Login with the old 5
  // coins; the second, 7.5 s later, leads back to Game.
  const Result r =
      Run(std::string(R"({ "now": "2026-12-22T09:00:00", "data": { "save": ")") + kDueRecord + R"(" },
    "steps": [
      { "wait_for": { "screen": "Login" }, "timeout": 5 },
      { "wait": 1 },
      { "tap_object": "LoginCanvas/ClaimButton" },
      { "expect": { "screen": "Login", "coins": 5 } },
      { "wait": 7.5 },
      { "tap_object": "LoginCanvas/ClaimButton" },
      { "wait_for": { "screen": "Game" }, "timeout": 3 },
      { "wait": 0.2 },
      { "expect": { "inactive": "UIManager/Canvases/LoginCanvas" } },
      { "snapshot": {} }
    ]})");
  ASSERT_EQ(r.status, 0) << Failures(r);
  EXPECT_EQ(r.Screens(),
            (std::vector<std::string>{"Game>Splash", "Splash>Game", "Game>Login", "Login>Game"}));
  const std::vector<json> saves = Saves(r);
  ASSERT_EQ(saves.size(), 2u) << "the launch's save and the award's";
  const int coins = saves[1]["coinCount"];
  const std::vector<int> amounts{100, 300, 50, 500, 150, 1000, 200, 2000};
  // Any of the eight prizes will do, so the stored 5 coins are subtracted first: a saved count of
  // 105 means the prize of 100.
  EXPECT_NE(std::find(amounts.begin(), amounts.end(), coins - 5), amounts.end()) << coins;
  // The saved time has moved from the 21st at 8 to the scenario's own clock, the 22nd at 9.
  EXPECT_EQ(saves[1]["receivedLoginBonusUserDateTime"]["day"], 22);
  EXPECT_EQ(saves[1]["receivedLoginBonusUserDateTime"]["hour"], 9);
  // Stays empty if no object path matches, and the comparison below then fails.
  std::string shown;
  const json snapshot = r.OfType("snapshot").at(0);
  for (const json& o : snapshot["objects"])
    if (o["path"].get<std::string>().ends_with("CoinBar/CoinCountText")) shown = o.value("text", "");
  EXPECT_EQ(shown, std::to_string(coins));
  EXPECT_EQ(r.OfType("app_activated").size(), 1u);
}

TEST_F(ScreensScenarioTest, WithinTwentyFourHoursThereIsNoWheel) {
  const Result r =
      Run(std::string(R"({ "now": "2026-12-22T07:59:00", "data": { "save": ")") + kDueRecord + R"(" },
    "steps": [ { "wait": 5 }, { "expect": { "screen": "Game", "inactive": "UIManager/Canvases/LoginCanvas" } } ]})");
  ASSERT_EQ(r.status, 0) << Failures(r);
  EXPECT_EQ(r.Screens(), (std::vector<std::string>{"Game>Splash", "Splash>Game"}));
}

TEST_F(ScreensScenarioTest, TheSwitchesSurviveARelaunchOnTheSameDataFolder) {
  const Result first = Run(R"({ "steps": [ { "wait": 3.5 },
      { "tap_object": "GameCanvas/SwitchSEButton" }, { "tap_object": "GameCanvas/SwitchVibrationButton" },
      { "wait": 0.1 } ]})",
                           ck::test::NoLoginBonusArgs());
  ASSERT_EQ(first.status, 0) << Failures(first);
  ASSERT_EQ(Saves(first).size(), 3u);  // the launch's and one a tap
  const Result second = Run(R"({ "steps": [ { "wait": 0.5 } ]})", ck::test::NoLoginBonusArgs());
  ASSERT_EQ(second.status, 0) << Failures(second);
  const std::vector<json> saves = Saves(second);
  ASSERT_FALSE(saves.empty());
  // Nothing is tapped in the second run, so flags in its first save can only come from what the
  // first run stored.
  EXPECT_EQ(saves[0]["isOffSE"], true);
  EXPECT_EQ(saves[0]["isOffVibration"], true);
}

TEST_F(ScreensScenarioTest, TheDebugScreenJumpsToAStageAndWipesTheStore) {
  if (!CK_DEVELOPMENT_BUILD) GTEST_SKIP() << "the player's (Release) build has no debug screen";
  // The list items count from zero, so Item 2 selects stage 3. The final step still expects 70
  // coins: the wipe empties the store but leaves the running game's count alone.
  const Result first = Run(R"({ "data": { "save": "{\"coinCount\":70}" }, "steps": [ { "wait": 3.5 },
      { "tap_object": "DebugCanvas/DebugButton" },
      { "tap_object": "DebugPanel/StageNumDd" },
      { "tap_object": "Dropdown List/Item 2" },
      { "tap_object": "DebugPanel/ResetSaveDataToggle" },
      { "tap_object": "DebugPanel/ApplyButton" },
      { "wait_for": { "stage": 3 }, "timeout": 2 },
      { "wait": 0.1 },
      { "expect": { "screen": "Game", "coins": 70, "inactive": "DebugCanvas/DebugPanel" } } ]})",
                           ck::test::NoLoginBonusArgs());
  ASSERT_EQ(first.status, 0) << Failures(first);
  const auto loads = first.OfType("scene_loaded");
  ASSERT_EQ(loads.size(), 3u);
  EXPECT_EQ(loads[2]["stage"], 3);
  ASSERT_EQ(first.OfType("store_cleared").size(), 1u);
  EXPECT_EQ(first.events.back()["type"], "end");
  // Apply saves, then wipes: the wipe is the last word on the store.
  std::vector<std::string> order;
  // Keeps only the events that touch the store, in the order they happened. A save after the wipe
  // would put the 70 coins back for the next launch.
  for (const json& e : first.events)
    if (e["type"] == "save" || e["type"] == "store_cleared") order.push_back(e["type"]);
  EXPECT_EQ(order.back(), "store_cleared");

  const Result second = Run(R"({ "steps": [ { "wait": 0.2 } ]})", ck::test::NoLoginBonusArgs());
  ASSERT_EQ(second.status, 0) << Failures(second);
  ASSERT_FALSE(Saves(second).empty());
  // The first run began with 70 coins, so a zero here shows that the wipe reached the stored data.
  EXPECT_EQ(Saves(second)[0]["coinCount"], 0);  // the defaults again
}

}  // namespace
}  // namespace curvekick

#endif
