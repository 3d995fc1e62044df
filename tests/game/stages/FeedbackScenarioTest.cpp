// Sound and touch on every action of a real run (stage 1 cleared, stage 2 missed until it fails),
// through the binary: each sound and pulse in the frame of its action, none with its switch off; and
// the sound of a hit on an obstacle of a mechanism stage.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/CurvekickRun.h"
#include "tests/support/NoLoginBonus.h"
#include "tests/support/StagePlayer.h"
#include "tests/support/TempFolder.h"

namespace {

using ck::test::CurvekickRun;
using nlohmann::json;

// Sound list indexes (assets/Resources/VantorAssets/SoundResourceSO.json).
constexpr int kClear = 0, kKick = 1, kTap = 2, kFail = 3, kNet = 6, kWall = 7, kFigure = 8;

class FeedbackScenarioTest : public ::testing::Test {
 protected:
  // The shipped miss-until-failed run, with the save record's switches set (and the default last login
  // bonus, which the launch time keeps from being due).
  CurvekickRun Play(bool soundOff, bool vibrationOff = false) {
    std::ifstream in(std::string(CK_STAGE_SCENARIOS) + "/miss_stage2_until_failed.json");
    json scenario = json::parse(in, nullptr, true, true);
    const json save = {{"isOffSE", soundOff}, {"isOffVibration", vibrationOff}};
    scenario["data"] = {{"save", save.dump()}};
    const auto file = folder_.path() / "scenario.json";
    std::ofstream(file) << scenario.dump();
    return ck::test::RunCurvekick(
        CK_CURVEKICK_BINARY,
        ck::test::WithoutLoginBonus({"--headless", "--assets", CK_STAGE_ASSETS, "--scenario", file.string(),
                                     "--events", "-", "--seconds", "120"}),
        folder_.path());
  }
  // One straight drag on the stage called `name` after `wait` seconds of play, then 4 s of flight.
  CurvekickRun PlayShot(const std::string& name, double wait) {
    const json scenario = {{"steps",
                            {{{"wait_for", {{"screen", "Splash"}}}, {"timeout", 1}},
                             {{"wait_for", {{"screen", "Game"}}}, {"timeout", 6}},
                             {{"wait", wait}},
                             {{"drag", {{"from", {540, 600}}, {"to", {540, 760}}, {"seconds", 0.4}}}},
                             {{"wait", 4}}}}};
    const auto file = folder_.path() / "shot.json";
    std::ofstream(file) << scenario.dump();
    return stages_.Play(name, file);
  }
  ck::test::TempFolder folder_;
  ck::test::StagePlayer stages_{CK_CURVEKICK_BINARY, CK_STAGE_ASSETS, folder_.path()};
};

// The frames of the events of `type`.
std::vector<long long> Frames(const CurvekickRun& r, const std::string& type) {
  std::vector<long long> frames;
  for (const json& e : r.OfType(type)) frames.push_back(e["frame"]);
  return frames;
}

std::vector<long long> SoundFrames(const CurvekickRun& r, int index) {
  std::vector<long long> frames;
  for (const json& e : r.OfType("sound"))
    if (e["index"] == index) frames.push_back(e["frame"]);
  return frames;
}

long long FrameOfScreen(const CurvekickRun& r, const std::string& to) {
  for (const json& e : r.OfType("screen"))
    if (e["to"] == to) return e["frame"];
  return -1;
}

TEST_F(FeedbackScenarioTest, EveryActionSoundsInItsFrameAndNothingSoundsWithTheSwitchOff) {
  const CurvekickRun on = Play(false);
  ASSERT_EQ(on.status, 0) << on.err;
  // The thump in the frame the foot meets the ball, once per kick.
  EXPECT_EQ(SoundFrames(on, kKick), Frames(on, "kick"));
  EXPECT_EQ(SoundFrames(on, kClear), std::vector<long long>{Frames(on, "goal").at(0)});
  // The ball runs into the net after the goal; every missed shot on stage 2 meets the dummies.
  ASSERT_FALSE(SoundFrames(on, kNet).empty());
  EXPECT_GT(SoundFrames(on, kNet)[0], Frames(on, "goal")[0]);
  EXPECT_EQ(SoundFrames(on, kFigure).size(), 3u);
  // The fail sound with the failed canvas, 1.2 s after the screen changed.
  ASSERT_EQ(SoundFrames(on, kFail).size(), 1u);
  EXPECT_NEAR(SoundFrames(on, kFail)[0] - FrameOfScreen(on, "Failed"), 72, 1);
  // The next and restart buttons.
  EXPECT_EQ(SoundFrames(on, kTap).size(), 2u);

  const CurvekickRun off = Play(true);
  ASSERT_EQ(off.status, 0) << off.err;
  EXPECT_TRUE(off.OfType("sound").empty());
  EXPECT_EQ(Frames(off, "kick"), Frames(on, "kick"));  // the same run, only silent
}

// The lever stage's straight shot after 3.3 s meets a crate stack on the belt (it does not score then):
// the stack thuds like a wall (the boards behind the goal are out of its reach).
TEST_F(FeedbackScenarioTest, ABallStoppedByACrateSoundsTheWall) {
  const CurvekickRun run = PlayShot("Lever", 3.3);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.OfType("kick").size(), 1u);
  EXPECT_TRUE(run.OfType("goal").empty());
  const std::vector<long long> walls = SoundFrames(run, kWall);
  ASSERT_FALSE(walls.empty());
  EXPECT_GT(walls[0], Frames(run, "kick")[0]);
}

TEST_F(FeedbackScenarioTest, TheKickAndTheGoalPulseAndNothingPulsesWithTheSwitchOff) {
  const CurvekickRun on = Play(false);
  ASSERT_EQ(on.status, 0) << on.err;
  // One 45 ms pulse in the frame of every kick, and one as the goal's confetti bursts.
  std::vector<long long> expected = Frames(on, "kick");
  expected.push_back(Frames(on, "goal").at(0));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Frames(on, "vibrate"), expected);
  for (const json& e : on.OfType("vibrate")) EXPECT_EQ(e["ms"], 45);

  const CurvekickRun off = Play(false, true);
  ASSERT_EQ(off.status, 0) << off.err;
  EXPECT_TRUE(off.OfType("vibrate").empty());
  EXPECT_EQ(off.OfType("sound").size(), on.OfType("sound").size());  // the sounds are the other switch's
}

}  // namespace
