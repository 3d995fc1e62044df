// Taps on the screen buttons in every frame around a goal, a loss and a stage load, through the real
// binary and the real stages. Whatever frame the tap lands in, the screens end consistent: the current
// screen's canvas is the one shown, and nothing started in the frame of a pending load (the clear
// screen's delayed sequence, say) survives the load to show a screen over the reloaded stage.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/CurvekickRun.h"
#include "tests/support/TempFolder.h"

namespace {

using nlohmann::json;

class FrameRaceTest : public ::testing::Test {
 protected:
  ck::test::CurvekickRun Play(const json& scenario, const std::vector<std::string>& extra = {}) {
    const std::string file = (folder_.path() / "race.json").string();
    std::ofstream(file) << scenario.dump();
    std::vector<std::string> args{"--headless", "--assets", CK_STAGE_ASSETS, "--scenario", file,
                                  "--events",   "-"};
    args.insert(args.end(), extra.begin(), extra.end());
    return ck::test::RunCurvekick(CK_CURVEKICK_BINARY, args, folder_.path());
  }

  ck::test::TempFolder folder_;
};

// A local time within a day of a fresh record's last bonus: no login wheel over the stage.
constexpr const char* kNoBonus = "2000-01-01T12:00:00";

json Steps(std::initializer_list<json> steps) { return json(steps); }

/// Whether the object whose path ends in `/name` is active in the last snapshot of the run.
bool ActiveAtEnd(const ck::test::CurvekickRun& r, const std::string& name) {
  const auto snapshots = r.OfType("snapshot");
  if (snapshots.empty()) return false;
  for (const json& o : snapshots.back()["objects"]) {
    const std::string path = o["path"];
    if (path.size() >= name.size() + 1 &&
        path.compare(path.size() - name.size() - 1, std::string::npos, "/" + name) == 0)
      return o["active"].get<bool>();
  }
  return false;
}

struct Race {
  const char* what;
  std::vector<std::string> options;
  json before;        // steps up to the moment the race is around
  const char* event;  // the event whose frame the taps surround
  int occurrence;     // which one of them (0: the first)
  const char* tap;    // the button tapped
};

TEST_F(FrameRaceTest, TapsInEveryFrameAroundAGoalALossAndALoadLeaveTheScreensConsistent) {
  const json toGame = Steps({{{"wait_for", {{"screen", "Splash"}}}, {"timeout", 1}},
                             {{"wait_for", {{"screen", "Game"}}}, {"timeout", 6}},
                             {{"wait", 0.5}}});
  const json clearingKick = {{"drag", {{"from", {540, 600}}, {"to", {740, 640}}, {"seconds", 0.4}}}};
  const json missingKick = {{"drag", {{"from", {540, 600}}, {"to", {540, 800}}, {"seconds", 0.4}}}};
  json goal = toGame, loss = toGame;
  goal.push_back(clearingKick);
  for (int i = 0; i < 3; ++i) {
    loss.push_back(missingKick);
    loss.push_back({{"wait", i < 2 ? 7.0 : 0.0}});
  }
  const json splash = Steps({{{"wait_for", {{"screen", "Splash"}}}, {"timeout", 1}}});

  const std::vector<Race> races = {
      {"retry around the goal", {"--stage", "1"}, goal, "goal", 0, "GameCanvas/RetryButton"},
      {"next around the goal", {"--stage", "1"}, goal, "goal", 0, "ClearCanvas/NextButton"},
      {"retry around the loss", {"--stage", "2"}, loss, "lose", 0, "GameCanvas/RetryButton"},
      {"restart around the loss", {"--stage", "2"}, loss, "lose", 0, "FailedCanvas/RestartButton"},
      {"retry around the stage load after the splash",
       {"--stage", "1"},
       splash,
       "scene_loaded",
       1,
       "GameCanvas/RetryButton"},
  };
  for (const Race& race : races) {
    // Where the race is: the frame the steps end in, and the frame of the event.
    json probe = race.before;
    probe.push_back({{"snapshot", true}});
    probe.push_back({{"wait", 8}});
    const auto first = Play({{"now", kNoBonus}, {"steps", probe}}, race.options);
    ASSERT_EQ(first.status, 0) << race.what << "\n" << first.err;
    ASSERT_FALSE(first.OfType("snapshot").empty()) << race.what;
    const long long stepsEnd = first.OfType("snapshot")[0]["frame"];
    const auto events = first.OfType(race.event);
    ASSERT_GT(events.size(), static_cast<std::size_t>(race.occurrence)) << race.what << "\n" << first.out;
    const long long at = events[static_cast<std::size_t>(race.occurrence)]["frame"];
    ASSERT_GT(at, stepsEnd + 3) << race.what;

    for (long long k = -3; k <= 3; ++k) {
      json steps = race.before;
      steps.push_back({{"wait", static_cast<double>(at + k - stepsEnd) / 60.0}});
      steps.push_back({{"tap_object", race.tap}});
      steps.push_back({{"wait", 6}});
      steps.push_back({{"snapshot", true}});
      const auto r = Play({{"now", kNoBonus}, {"steps", steps}}, race.options);
      const std::string where = std::string(race.what) + ", tap at frame " + std::to_string(k) + " from it";
      ASSERT_EQ(r.status, 0) << where << "\n" << r.err;
      const std::string screen = r.events.back()["screen"];
      EXPECT_EQ(ActiveAtEnd(r, "ClearCanvas"), screen == "Clear") << where << ": screen " << screen;
      EXPECT_EQ(ActiveAtEnd(r, "FailedCanvas"), screen == "Failed") << where << ": screen " << screen;
      for (const json& e : r.OfType("log")) EXPECT_NE(e["level"], "error") << where << ": " << e.dump();
    }
  }
}

}  // namespace
