/*
 * Drives a ScenarioRunner frame by frame against a real Engine, with a few plain objects in place
 * of a game. The fixture's Run parses the steps, then alternates BeforeFrame and Engine::Frame
 * until the runner has no more to do. What the steps cause comes back by two routes: pointer input
 * through the SceneQueries callbacks, and reports through the EventStream as parsed JSON. The
 * tests compare these records, with exact frame numbers, and the runner's final state.
 */
#include "apps/curvekick/ScenarioRunner.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/platform/EventStream.h"
#include "engine/platform/ScenarioProbe.h"

namespace ck {
namespace {

using nlohmann::json;

// One recorded pointer call. The defaulted comparison lets a test compare a whole list at once,
// including the frame of each call.
struct Pointer {
  long long frame;
  PointerPhase phase;
  glm::vec2 pixel;
  friend bool operator==(const Pointer&, const Pointer&) = default;
};

// A small world, a stand-in for the modules and the event stream captured.
class ScenarioRunnerTest : public ::testing::Test {
 protected:
  ScenarioRunnerTest() {
    engine.world().CreateObject("Canvas");
    engine.world().CreateObject("Label", &engine.world().CreateObject("Panel").transform());
    engine.world().CreateObject("Off").SetActive(false);
    // Each line is parsed as it arrives, so a line that is not valid JSON throws here.
    EventStream::Open([this](const std::string& line) { events.push_back(json::parse(line)); });
  }
  ~ScenarioRunnerTest() override {
    // The stream's callback writes into events, and probes may capture the fixture too. Both are
    // cleared here because the destructor's body runs before the members are destroyed, and
    // neither may carry over into the next test.
    EventStream::Close();
    ScenarioProbe::Reset();
  }

  // Runs the scenario's steps to the end; returns the frames run.
  long long Run(const std::string& steps) {
    // The runner is kept in a member so that a test can ask for its state after Run returns. A
    // second Run in the same test replaces it, while the engine's frame count goes on.
    runner.emplace(Scenario::Parse(R"({"steps": )" + steps + "}", "test.json").steps, engine.world(),
                   Queries());
    long long frames = 0;
    // BeforeFrame acts before the frame it belongs to, and the call that returns false is not
    // followed by a frame and is not counted.
    while (runner->BeforeFrame()) {
      engine.Frame(1.0 / 60.0);
      ++frames;
    }
    return frames;
  }

  SceneQueries Queries() {
    SceneQueries q;
    q.pointer = [this](PointerPhase phase, glm::vec2 pixel) {
      // During BeforeFrame the engine's count is the number of frames already run, so the first
      // frame is recorded as 0.
      pointer.push_back({engine.frameCount(), phase, pixel});
    };
    q.screenPointOf = [](GameObject& o) -> std::optional<glm::vec2> {
      // Only Canvas has a point on the screen. Any other object exists but cannot be tapped, which
      // the last test relies on.
      if (o.name() == "Canvas") return glm::vec2(540, 960);
      return std::nullopt;
    };
    q.textOf = [](GameObject& o) -> std::optional<std::string> {
      if (o.name() == "Label") return "LEVEL 001";
      return std::nullopt;
    };
    q.snapshot = [] { return nlohmann::ordered_json::array({{{"path", "Canvas"}}}); };
    return q;
  }

  std::vector<json> OfType(const std::string& type) const {
    std::vector<json> out;
    for (const json& e : events)
      if (e["type"] == type) out.push_back(e);
    return out;
  }

  Engine engine;
  std::vector<json> events;
  std::vector<Pointer> pointer;
  std::optional<ScenarioRunner> runner;
};

TEST_F(ScenarioRunnerTest, StepsFollowEachOtherFrameByFrame) {
  // At 60 frames a second the wait of 0.05 s takes frames 0 to 2, and the tap frame 3. The drag
  // presses in frame 4 and moves a third of the way, (10, 20), in each of frames 5 to 7. The
  // object tap takes frame 8 and the zero wait none, which makes 9 frames.
  const long long frames =
      Run(R"([{"wait": 0.05}, {"tap": [1, 2]}, {"drag": {"from": [0, 0], "to": [30, 60], "seconds": 0.05}},
              {"tap_object": "Canvas"}, {"wait": 0}])");
  const std::vector<Pointer> expected = {
      {3, PointerPhase::Down, {1, 2}},     {3, PointerPhase::Up, {1, 2}},      // tap in one frame
      {4, PointerPhase::Down, {0, 0}},                                         // drag: down,
      {5, PointerPhase::Move, {10, 20}},   {6, PointerPhase::Move, {20, 40}},  // one move a frame,
      {7, PointerPhase::Move, {30, 60}},   {7, PointerPhase::Up, {30, 60}},    // up with the last move
      {8, PointerPhase::Down, {540, 960}}, {8, PointerPhase::Up, {540, 960}},
  };
  EXPECT_EQ(pointer, expected);
  EXPECT_EQ(frames, 9);
  EXPECT_TRUE(runner->finished());
  EXPECT_FALSE(runner->failed());
}

// Recorded steps: each pointer event goes into the frame it names (several into one), a frame already
// passed takes it at once, and a frame step ends the run on the recorded frame.
TEST_F(ScenarioRunnerTest, PointerStepsGoIntoTheFramesTheyName) {
  // The wait starts in frame 5, where the finger went up, and takes six frames, 5 to 10. The
  // pointer step naming frame 2 is late by then and goes into frame 11. The last step names frame
  // 4, long past, so it adds nothing to the 20.
  const long long frames = Run(R"([{"pointer": {"phase": "down", "at": [1, 2]}, "frame": 3},
      {"pointer": {"phase": "move", "at": [3, 4]}, "frame": 3},
      {"pointer": {"phase": "up", "at": [5, 6]}, "frame": 5},
      {"wait": 0.1}, {"pointer": {"phase": "down", "at": [7, 8]}, "frame": 2},
      {"frame": 20}, {"frame": 4}])");
  const std::vector<Pointer> expected = {{3, PointerPhase::Down, {1, 2}},
                                         {3, PointerPhase::Move, {3, 4}},
                                         {5, PointerPhase::Up, {5, 6}},
                                         {11, PointerPhase::Down, {7, 8}}};
  EXPECT_EQ(pointer, expected);
  EXPECT_EQ(frames, 20);
  EXPECT_EQ(runner->frames(), 20);
}

TEST_F(ScenarioRunnerTest, ADragShorterThanAFrameStillMovesOnce) {
  // The release waits for frame 1 even with a length of zero, so press and release do not fall
  // into one frame as they do in a tap.
  Run(R"([{"drag": {"from": [0, 0], "to": [5, 5], "seconds": 0}}])");
  const std::vector<Pointer> expected = {
      {0, PointerPhase::Down, {0, 0}}, {1, PointerPhase::Move, {5, 5}}, {1, PointerPhase::Up, {5, 5}}};
  EXPECT_EQ(pointer, expected);
}

TEST_F(ScenarioRunnerTest, WaitForTakesNoFrameOnceItHoldsAndStopsTheRunOnTimeout) {
  // The value depends on the frame count, so the condition becomes true at a known moment, with 10
  // frames run.
  ScenarioProbe::Set("stage", [this] { return engine.frameCount() >= 10 ? 2 : 1; });
  ScenarioProbe::Set("screen", [] { return std::string("Game"); });
  // The second wait already holds and uses no frame. The third has 0.1 s, six frames, and since
  // stage stays at 2 it runs out and the snapshot step is not reached.
  const long long frames = Run(R"([{"wait_for": {"stage": 2, "screen": "Game"}, "timeout": 1},
                                   {"wait_for": {"stage": 2}},
                                   {"wait_for": {"stage": 3, "screen": "Game"}, "timeout": 0.1},
                                   {"snapshot": true}])");
  EXPECT_EQ(frames, 10 + 6);  // reached at frame 10; then six frames of waiting in vain
  EXPECT_TRUE(runner->failed());
  EXPECT_FALSE(runner->finished());
  const auto failed = OfType("expect_failed");
  ASSERT_EQ(failed.size(), 1u);  // only the condition that did not hold
  EXPECT_EQ(failed[0]["condition"], json({{"stage", 3}}));
  EXPECT_EQ(failed[0]["actual"], 2);
  EXPECT_EQ(failed[0]["step"], 3);
  EXPECT_TRUE(OfType("snapshot").empty());  // nothing runs after a timed-out wait_for
}

TEST_F(ScenarioRunnerTest, FailedExpectsAreAllReportedAndTheRunGoesOn) {
  Run(R"([{"expect": {"screen": "Game", "coins": 5, "kicks": 0}},
          {"expect": {"active": "Panel/Label", "inactive": "Off"}},
          {"expect": {"active": "Off", "inactive": "Panel"}},
          {"expect": {"active": "Nobody", "inactive": "Nobody"}},
          {"expect": {"text": {"path": "Panel/Label", "equals": "LEVEL 001"}}},
          {"expect": {"text": {"path": "Panel/Label", "equals": "LEVEL 002"}}},
          {"expect": {"text": {"path": "Canvas", "equals": ""}}},
          {"snapshot": true}])");
  EXPECT_TRUE(runner->failed());
  // A failed expect still lets the run finish, whereas a timed-out wait_for leaves finished()
  // false.
  EXPECT_TRUE(runner->finished());
  std::vector<std::pair<json, json>> got;
  for (const json& e : OfType("expect_failed")) got.emplace_back(e["condition"], e["actual"]);
  // The order counts too: conditions of one step are reported as written, screen before coins
  // before kicks. Steps 2 and 5 hold and so leave no entry.
  const std::vector<std::pair<json, json>> expected = {
      {{{"screen", "Game"}}, "unknown"},  // the game has not registered its getters
      {{{"coins", 5}}, "unknown"},
      {{{"kicks", 0}}, "unknown"},
      {{{"active", "Off"}}, "inactive"},
      {{{"inactive", "Panel"}}, "active"},
      {{{"active", "Nobody"}}, "missing"},  // a missing object counts as inactive
      {{{"text", {{"path", "Panel/Label"}, {"equals", "LEVEL 002"}}}}, "LEVEL 001"},
      {{{"text", {{"path", "Canvas"}, {"equals", ""}}}}, "no text"},
  };
  EXPECT_EQ(got, expected);
  const auto snapshots = OfType("snapshot");
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(snapshots[0]["objects"][0]["path"], "Canvas");
}

TEST_F(ScenarioRunnerTest, TapObjectOnAnUnknownOrUntappableObjectIsBadInput) {
  try {
    // The wait before it makes the bad step number 2, which shows that steps are counted from 1 in
    // the message.
    Run(R"([{"wait": 0.1}, {"tap_object": "Panel/Nothing"}])");
    FAIL() << "no error";
  } catch (const LoadError& e) {
    EXPECT_STREQ(e.what(), "step 2 (\"tap_object\"): no object \"Panel/Nothing\"");
  }
  // Panel exists, but the fixture gives it no point on the screen, so it is refused like a missing
  // object.
  EXPECT_THROW(Run(R"([{"tap_object": "Panel"}])"), LoadError);
  // Covers both runs, since the list is not cleared between them: a refused tap must not send even
  // a press.
  EXPECT_TRUE(pointer.empty());
}

}  // namespace
}  // namespace ck
