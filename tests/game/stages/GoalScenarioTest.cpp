// A goal that feels like one, through the binary on stage 1: the kicker raises its arms while the clear
// screen comes in, the net panel the ball runs into shakes, and the clear line fits the shot.
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/StagePlayer.h"
#include "tests/support/TempFolder.h"

namespace {

using nlohmann::json;

// One snapshot's objects by path.
std::map<std::string, json> ByPath(const json& snapshot) {
  std::map<std::string, json> objects;
  for (const json& o : snapshot["objects"]) objects[o["path"]] = o;
  return objects;
}

float Y(std::map<std::string, json>& objects, const std::string& path) {
  return objects.at(path)["position"][1].get<float>();
}

TEST(GoalScenarioTest, TheKickerCelebratesTheNetShakesAndTheClearLineFitsTheShot) {
  const struct {
    int toX, toY;
    const char* line;
  } shots[] = {
      {740, 640, "Great curve!"},  // a long sideways drag bends the ball a metre and more
      {560, 700, "Nice shot!"},    // a nudge: the curve moves it well under a metre
      {540, 800, "Nice shot!"},    // straight
  };
  for (const auto& shot : shots) {
    ck::test::TempFolder folder;
    const json steps = json::array({
        {{"wait_for", {{"screen", "Splash"}}}, {"timeout", 1}},
        {{"wait_for", {{"screen", "Game"}, {"stage", 1}}}, {"timeout", 5}},
        {{"wait", 0.5}},
        {{"snapshot", true}},
        {{"drag", {{"from", {540, 600}}, {"to", {shot.toX, shot.toY}}, {"seconds", 0.4}}}},
        {{"wait_for", {{"screen", "Clear"}}}, {"timeout", 6}},
        {{"wait", 0.3}},
        {{"snapshot", true}},
    });
    const auto file = folder.path() / "goal.json";
    std::ofstream(file) << json{{"now", "2026-06-01T10:00:00"}, {"steps", steps}}.dump();
    const auto run = ck::test::StagePlayer(CK_CURVEKICK_BINARY, CK_STAGE_ASSETS, folder.path()).Play(1, file);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto snapshots = run.OfType("snapshot");
    ASSERT_EQ(snapshots.size(), 2u);
    auto before = ByPath(snapshots[0]), after = ByPath(snapshots[1]);

    for (const char* arm : {"Kicker/Body/ArmL", "Kicker/Body/ArmR"}) {
      const std::string hand = std::string(arm) + "/Arm";
      EXPECT_LT(Y(before, hand), Y(before, arm)) << arm << " hangs while waiting";
      EXPECT_GT(Y(after, hand), Y(after, arm)) << arm << " raised after the goal";
    }
    // The back panel's drawn net is off its collider while it shakes.
    const json& panel = after.at("Goal/NetBack")["position"];
    const json& net = after.at("Goal/NetBack/Mesh")["position"];
    float offset = 0;
    for (int i = 0; i < 3; ++i) offset += std::abs(net[i].get<float>() - panel[i].get<float>());
    EXPECT_GT(offset, 0.005f) << shot.line;

    EXPECT_EQ(after.at("UIManager/Canvases/ClearCanvas/Subtitle")["text"], shot.line)
        << shot.toX << "," << shot.toY;
  }
}

}  // namespace
