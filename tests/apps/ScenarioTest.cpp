/*
 * Feeds JSON texts to Scenario::Parse and checks the settings and steps that come back, or the
 * error thrown. Good inputs pin how each JSON form lands in the shared step fields, where one
 * field such as seconds serves several step kinds. Bad inputs must end in a LoadError whose text
 * leads to the faulty place. The second argument of Parse is only a name for those messages, so no
 * file is needed until the last test, which goes through Load.
 */
#include "apps/curvekick/Scenario.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"

namespace ck {
namespace {

TEST(ScenarioTest, ReadsTheDocumentedExample) {
  // The raw string keeps the backslashes, so the JSON parser itself sees the escaped quotes inside
  // "save" and unescapes them.
  const Scenario s = Scenario::Parse(R"({
    "screen": [1080, 1920], "seed": 7,
    "data": { "save": "{\"coinCount\":5}", "raw": {"a": 1} },
    "now": "2026-12-22T09:00:00",
    "steps": [
      { "wait": 3.5 },
      { "drag": { "from": [540, 1500], "to": [700, 1480], "seconds": 0.3 } },
      { "wait_for": { "screen": "Clear" }, "timeout": 10 },
      { "tap": [540, 1700] },
      { "tap_object": "ClearCanvas/NextButton" },
      { "wait_for": { "stage": 2 } },
      { "expect": { "screen": "Game", "stage": 2, "coins": 5, "text": {"path": "A/B", "equals": "x"} } },
      { "snapshot": true }
    ]})",
                                     "s.json");
  EXPECT_EQ(s.screenWidth, 1080);
  EXPECT_EQ(s.seed, 7u);
  // The stage has no default value: a scenario without the field leaves it unset, which differs
  // from naming stage 1.
  EXPECT_FALSE(s.stage);
  EXPECT_EQ(Scenario::Parse(R"({"stage": 3})", "s.json").stage, 3);
  ASSERT_EQ(s.data.size(), 2u);
  EXPECT_EQ(s.data[0], (std::pair<std::string, std::string>{"save", "{\"coinCount\":5}"}));
  // The value is written out again from the parsed JSON, so the space after the colon in the input
  // is gone.
  EXPECT_EQ(s.data[1].second, R"({"a":1})");  // non-string values are kept as JSON text
  EXPECT_EQ(s.now, (LocalDateTime{2026, 12, 22, 9, 0, 0}));
  ASSERT_EQ(s.steps.size(), 8u);
  EXPECT_EQ(s.steps[1].kind, ScenarioStep::Kind::Drag);
  EXPECT_EQ(s.steps[1].to, glm::vec2(700, 1480));
  EXPECT_DOUBLE_EQ(s.steps[1].seconds, 0.3);
  // A wait_for step keeps its timeout in seconds, the field that holds the duration of a drag.
  EXPECT_EQ(s.steps[2].seconds, 10);
  EXPECT_EQ(s.steps[4].path, "ClearCanvas/NextButton");
  // This wait_for gives no timeout, so the default applies.
  EXPECT_EQ(s.steps[5].seconds, Scenario::kDefaultWaitForTimeout);
  // The text condition counts once although it holds both a path and an expected value: screen,
  // stage, coins and text make four.
  ASSERT_EQ(s.steps[6].conditions.size(), 4u);
  EXPECT_EQ(s.steps[6].conditions[3].kind, "text");  // in the order written
  // Step numbers count from 1, so index 7 is step 8, matching the numbers in error messages.
  EXPECT_EQ(s.steps[7].number, 8);
}

// Each text has one fault and is paired with the part of the message that must appear. Steps are
// named by number and kind, or by number alone when no single kind can be told, as with {} or two
// kinds at once. A frame beside a pointer belongs to that step, but beside a wait it counts as a
// second kind.
TEST(ScenarioTest, BadFilesNameTheFileStepAndField) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {R"({"steps": [ {"wait": 1} )", "s.json: bad JSON"},
      {R"([])", "s.json: a scenario must be a JSON object"},
      {R"({"stepz": []})", "s.json: unknown field \"stepz\""},
      {R"({"screen": [1080]})", "s.json: \"screen\" must be [width, height]"},
      {R"({"seed": -4})", "s.json: \"seed\" must be a whole number"},
      {R"({"stage": 0})", "s.json: \"stage\" must be a stage number from 1"},
      {R"({"stage": "3"})", "s.json: \"stage\" must be a stage number"},
      {R"({"now": "22/12/2026"})", "s.json: \"now\" must be a local time"},
      {R"({"steps": [{"wait": 1}, {"jump": 2}]})", "s.json: step 2 (\"jump\"): unknown step kind"},
      {R"({"steps": [{}]})", "s.json: step 1: no step kind"},
      {R"({"steps": [{"wait": 1, "tap": [1, 2]}]})", "step 1: one step has one kind"},
      {R"({"steps": [{"wait": -1}]})", "step 1 (\"wait\"): \"wait\" must be a number of seconds >= 0"},
      {R"({"steps": [{"drag": {"from": [0, 0], "seconds": 1}}]})", "step 1 (\"drag\"): missing \"to\""},
      {R"({"steps": [{"drag": {"from": [0, 0], "to": [1, 1], "seconds": 1, "speed": 2}}]})",
       "unknown field \"speed\""},
      {R"({"steps": [{"tap": [1]}]})", "step 1 (\"tap\"): \"tap\" must be a pixel [x, y]"},
      {R"({"steps": [{"tap_object": ""}]})", "step 1 (\"tap_object\"): expected an object path"},
      {R"({"steps": [{"wait": 1, "timeout": 2}]})", "\"timeout\" belongs to wait_for steps"},
      {R"({"steps": [{"wait_for": {}}]})", "step 1 (\"wait_for\"): conditions must be a non-empty object"},
      {R"({"steps": [{"expect": {"screen": "Menu"}}]})", "condition \"screen\": expected one of Game"},
      {R"({"steps": [{"expect": {"stage": "2"}}]})", "condition \"stage\": expected a whole number"},
      {R"({"steps": [{"expect": {"text": {"path": "A"}}}]})", "condition \"text\": expected {\"path\""},
      {R"({"steps": [{"expect": {"score": 3}}]})", "condition \"score\": unknown condition"},
      {R"({"steps": [{"pointer": {"phase": "hover", "at": [1, 2]}}]})",
       "step 1 (\"pointer\"): expected {\"phase\""},
      {R"({"steps": [{"pointer": {"phase": "up", "at": [1, 2]}, "frame": -3}]})",
       "step 1 (\"pointer\"): \"frame\" must be a frame number from 0"},
      {R"({"steps": [{"frame": 1.5}]})", "step 1 (\"frame\"): \"frame\" must be a frame number"},
      {R"({"steps": [{"wait": 1, "frame": 2}]})", "step 1: one step has one kind"},
  };
  for (const Case& c : cases) {
    try {
      Scenario::Parse(c.text, "s.json");
      // Reached only when Parse did not throw. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const LoadError& e) {
      // A substring match lets a case leave out the file name or the allowed values that follow.
      // Another exception type would not be caught here and would fail the test.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// What --record writes: pointer events at the frames that took them, then the frame the run ended on.
TEST(ScenarioTest, ReadsRecordedPointerSteps) {
  const Scenario s = Scenario::Parse(R"({"steps": [
      {"pointer": {"phase": "down", "at": [135, 146]}, "frame": 412},
      {"pointer": {"phase": "move", "at": [139.5, 147]}},
      {"frame": 600}]})",
                                     "r.json");
  ASSERT_EQ(s.steps.size(), 3u);
  EXPECT_EQ(s.steps[0].kind, ScenarioStep::Kind::Pointer);
  EXPECT_EQ(s.steps[0].phase, PointerPhase::Down);
  EXPECT_EQ(s.steps[0].frame, 412);
  // The "at" position of a pointer step is kept in from. 139.5 is exact in a float, so plain
  // equality works.
  EXPECT_EQ(s.steps[1].from, glm::vec2(139.5f, 147.0f));
  EXPECT_EQ(s.steps[1].frame, -1) << "no frame: the next frame takes it";
  EXPECT_EQ(s.steps[2].kind, ScenarioStep::Kind::Frame);
  EXPECT_EQ(s.steps[2].frame, 600);
}

TEST(ScenarioTest, AnUnreadableFileIsALoadError) {
  // A file that cannot be opened raises the same type as bad content, so a caller needs one
  // handler for both.
  EXPECT_THROW(Scenario::Load("/nonexistent/scenario.json"), LoadError);
}

}  // namespace
}  // namespace ck
