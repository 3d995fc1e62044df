/*
 * Turns a scenario's JSON text into a checked Scenario, refusing the whole text at the first
 * error. Parse walks the top-level fields in whatever order they come and hands each entry of
 * "steps" to Step, which finds the step's one kind and checks its body; Conditions does the same
 * for wait_for and expect. The "where" text grows on the way down, from file to step to condition,
 * and Fail puts it in front of the message. No scene is consulted, so object paths and stage
 * numbers are checked for form alone.
 */
#include "apps/curvekick/Scenario.h"

#include <limits>
#include <map>
#include <set>

#include "engine/core/Errors.h"
#include "engine/core/JsonText.h"

namespace ck {

namespace {

using json = nlohmann::ordered_json;

// Being noreturn, it lets callers use a value straight after their check without an else branch. A
// message reads like: run.json: step 3 ("drag"): missing "to".
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw LoadError(where + ": " + what);
}

// Zero passes, fractions too; a negative number or a string such as "2" is refused.
double Seconds(const json& value, const std::string& where, const char* field) {
  if (!value.is_number() || value.get<double>() < 0)
    Fail(where,
         std::string("\"") + field + "\" must be a number of seconds >= 0, got " + DescribeJson(value));
  return value.get<double>();
}

// Checks the shape only: a point outside the screen passes, since the screen size may come later
// in the file or not at all.
glm::vec2 Pixel(const json& value, const std::string& where, const char* field) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    Fail(where, std::string("\"") + field + "\" must be a pixel [x, y], got " + DescribeJson(value));
  return {value[0].get<float>(), value[1].get<float>()};
}

// Shown when a step has no kind or an unknown one. A new kind needs its name here, a branch in
// Step and a case in ScenarioRunner::Advance.
constexpr const char* kKinds = "wait, drag, tap, tap_object, wait_for, expect, snapshot, pointer, frame";

// The parser stores a whole number without a minus sign as unsigned, so this one test refuses -1,
// 2.5 and 3.0 alike.
long long FrameNumber(const json& value, const std::string& where) {
  if (!value.is_number_unsigned())
    Fail(where, "\"frame\" must be a frame number from 0, got " + value.dump());
  return value.get<long long>();
}

// Gives one condition per key, in the order written, which is also the order in which they are
// handed to the runner's check. An empty object is refused because a step without conditions would
// hold at once and test nothing.
std::vector<ScenarioCondition> Conditions(const json& value, const std::string& where) {
  if (!value.is_object() || value.empty())
    Fail(where, "conditions must be a non-empty object, got " + DescribeJson(value));
  std::vector<ScenarioCondition> out;
  for (const auto& [kind, expected] : value.items()) {
    const std::string at = where + ", condition \"" + kind + "\"";
    if (kind == "screen") {
      static const std::set<std::string> screens = {"Game", "Clear", "Failed", "Login", "Splash"};
      if (!expected.is_string() || !screens.contains(expected.get<std::string>()))
        Fail(at, "expected one of Game, Clear, Failed, Login, Splash, got " + DescribeJson(expected));
    } else if (kind == "stage" || kind == "coins" || kind == "kicks") {
      // Negative whole numbers pass; 3.0 does not, because the parser stores it as a
      // floating-point number.
      if (!expected.is_number_integer()) Fail(at, "expected a whole number, got " + DescribeJson(expected));
    } else if (kind == "active" || kind == "inactive") {
      if (!expected.is_string() || expected.get<std::string>().empty())
        Fail(at, "expected an object path such as \"Canvas/Button\", got " + DescribeJson(expected));
    } else if (kind == "text") {
      // With both fields known to be present, a size of 2 proves there is no third, misspelt or
      // unknown one.
      if (!expected.is_object() || !expected.contains("path") || !expected["path"].is_string() ||
          !expected.contains("equals") || !expected["equals"].is_string() || expected.size() != 2)
        Fail(at, "expected {\"path\": ..., \"equals\": ...} with two strings, got " + DescribeJson(expected));
    } else {
      Fail(at, "unknown condition (known: screen, stage, coins, kicks, active, inactive, text)");
    }
    out.push_back({kind, expected});
  }
  return out;
}

// Builds one step in two passes: first the keys are scanned for the single kind, then the branch
// for that kind checks the body and fills only the fields it uses. The rest keep their defaults.
ScenarioStep Step(const json& value, int number, const std::string& file) {
  std::string where = file + ": step " + std::to_string(number);
  if (!value.is_object()) Fail(where, "a step must be an object, got " + DescribeJson(value));
  ScenarioStep step;
  step.number = number;
  std::string kind;
  // "frame" is a kind of its own, and beside "pointer" the frame that takes the pointer event.
  const bool pointer = value.contains("pointer");
  // {"pointer": ..., "frame": 12} gives kind "pointer", {"frame": 12} alone gives kind "frame",
  // and {"wait": 1, "tap": [5, 5]} fails naming both keys.
  for (const auto& [key, unused] : value.items()) {
    if (key == "timeout" || (pointer && key == "frame")) continue;
    if (!kind.empty()) Fail(where, "one step has one kind, got both \"" + kind + "\" and \"" + key + "\"");
    kind = key;
  }
  // Reached by {} and by a step that holds nothing but "timeout".
  if (kind.empty()) Fail(where, "no step kind (" + std::string(kKinds) + ")");
  where += " (\"" + kind + "\")";
  if (value.contains("timeout") && kind != "wait_for") Fail(where, "\"timeout\" belongs to wait_for steps");
  // The kind was taken from the step's own keys, so the lookup finds it. That matters because
  // operator[] on a const json does not insert a missing key but requires it to exist.
  const json& body = value[kind];
  if (kind == "wait") {
    step.kind = ScenarioStep::Kind::Wait;
    step.seconds = Seconds(body, where, "wait");
  } else if (kind == "drag") {
    step.kind = ScenarioStep::Kind::Drag;
    if (!body.is_object()) Fail(where, "expected {\"from\": [x, y], \"to\": [x, y], \"seconds\": s}");
    // Must come before the lookups below, which need the three fields to exist. The loop after it
    // refuses extra fields, so a misspelt one is reported rather than ignored.
    for (const char* field : {"from", "to", "seconds"})
      if (!body.contains(field)) Fail(where, std::string("missing \"") + field + "\"");
    for (const auto& [key, unused] : body.items())
      if (key != "from" && key != "to" && key != "seconds") Fail(where, "unknown field \"" + key + "\"");
    step.from = Pixel(body["from"], where, "from");
    step.to = Pixel(body["to"], where, "to");
    step.seconds = Seconds(body["seconds"], where, "seconds");
  } else if (kind == "tap") {
    step.kind = ScenarioStep::Kind::Tap;
    step.from = step.to = Pixel(body, where, "tap");
  } else if (kind == "tap_object") {
    step.kind = ScenarioStep::Kind::TapObject;
    if (!body.is_string() || body.get<std::string>().empty())
      Fail(where, "expected an object path such as \"Canvas/Button\", got " + DescribeJson(body));
    step.path = body.get<std::string>();
  } else if (kind == "wait_for") {
    step.kind = ScenarioStep::Kind::WaitFor;
    step.conditions = Conditions(body, where);
    // A timeout of 0 is allowed: the conditions then have to hold at the first check.
    step.seconds = value.contains("timeout") ? Seconds(value["timeout"], where, "timeout")
                                             : Scenario::kDefaultWaitForTimeout;
  } else if (kind == "expect") {
    step.kind = ScenarioStep::Kind::Expect;
    step.conditions = Conditions(body, where);
  } else if (kind == "snapshot") {
    step.kind = ScenarioStep::Kind::Snapshot;
    // The value carries no settings and is not read again; the check keeps out bodies that look as
    // if they did.
    if (!(body.is_boolean() || body.is_null() || (body.is_object() && body.empty())))
      Fail(where, "expected true, null or {}, got " + DescribeJson(body));
  } else if (kind == "pointer") {
    step.kind = ScenarioStep::Kind::Pointer;
    static const std::map<std::string, PointerPhase> phases = {
        {"down", PointerPhase::Down}, {"move", PointerPhase::Move}, {"up", PointerPhase::Up}};
    // The order of the tests matters: the phase must be known to be a string before get reads it,
    // or the JSON library would throw its own type error instead of a LoadError naming the step.
    if (!body.is_object() || body.size() != 2 || !body.contains("phase") || !body.contains("at") ||
        !body["phase"].is_string() || !phases.contains(body["phase"].get<std::string>()))
      Fail(where, "expected {\"phase\": \"down\" | \"move\" | \"up\", \"at\": [x, y]}, got " + body.dump());
    step.phase = phases.at(body["phase"].get<std::string>());
    step.from = step.to = Pixel(body["at"], where, "at");
    // Without "frame" the step keeps -1, and the runner feeds the event to the next frame.
    if (value.contains("frame")) step.frame = FrameNumber(value["frame"], where);
  } else if (kind == "frame") {
    step.kind = ScenarioStep::Kind::Frame;
    step.frame = FrameNumber(body, where);
  } else {
    Fail(where, "unknown step kind (" + std::string(kKinds) + ")");
  }
  return step;
}

}  // namespace

// The path doubles as the name that Parse puts in its messages.
Scenario Scenario::Load(const std::string& path) { return Parse(ReadInputFile(path, path), path); }

Scenario Scenario::Parse(const std::string& text, const std::string& name) {
  json doc;
  try {
    // The parser's own error does not come from Fail, so it is caught and thrown again with the
    // scenario's name in front.
    doc = ParseOrderedJsonText(text);
  } catch (const LoadError& e) {
    Fail(name, e.what());
  }
  if (!doc.is_object()) Fail(name, "a scenario must be a JSON object");
  Scenario s;
  // Each field is optional; one that is left out stays an empty optional or list, so the caller
  // can tell "not given" from a given value.
  for (const auto& [key, value] : doc.items()) {
    if (key == "screen") {
      // Both sides must lie in 1 to 16384. They are compared as long long before being narrowed to
      // int, so 4294967297 is refused instead of wrapping to 1.
      if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() ||
          !value[1].is_number_integer() || value[0].get<long long>() <= 0 || value[1].get<long long>() <= 0 ||
          value[0].get<long long>() > 16384 || value[1].get<long long>() > 16384)
        Fail(name, "\"screen\" must be [width, height] in pixels, got " + DescribeJson(value));
      s.screenWidth = value[0].get<int>();
      s.screenHeight = value[1].get<int>();
    } else if (key == "seed") {
      // Compared at 64 bits first, since 4294967296 would otherwise narrow to seed 0.
      if (!value.is_number_unsigned() ||
          value.get<unsigned long long>() > std::numeric_limits<std::uint32_t>::max())
        Fail(name, "\"seed\" must be a whole number from 0 to 4294967295, got " + DescribeJson(value));
      s.seed = value.get<std::uint32_t>();
    } else if (key == "stage") {
      // The upper bound only keeps the number within an int. Session::Launch compares the stage it
      // is given with the number of stages in the build list.
      if (!value.is_number_unsigned() || value.get<unsigned long long>() < 1 ||
          value.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
        Fail(name, "\"stage\" must be a stage number from 1, got " + value.dump());
      s.stage = value.get<int>();
    } else if (key == "data") {
      if (!value.is_object())
        Fail(name, "\"data\" must be an object of key-value pairs, got " + DescribeJson(value));
      // Values are strings in the store; anything else is stored as its compact JSON text.
      for (const auto& [k, v] : value.items())
        s.data.emplace_back(k, v.is_string() ? v.get<std::string>() : v.dump());
    } else if (key == "now") {
      // Parsing here serves as the check, so the optional stored below holds a time.
      if (!value.is_string() || !DeviceClock::Parse(value.get<std::string>()))
        Fail(name, "\"now\" must be a local time \"YYYY-MM-DDTHH:MM:SS\", got " + DescribeJson(value));
      s.now = DeviceClock::Parse(value.get<std::string>());
    } else if (key == "steps") {
      if (!value.is_array()) Fail(name, "\"steps\" must be a list");
      // Incremented before use, so the first step is number 1 in messages.
      int number = 0;
      for (const json& step : value) s.steps.push_back(Step(step, ++number, name));
    } else {
      Fail(name, "unknown field \"" + key + "\" (known: screen, seed, stage, data, now, steps)");
    }
  }
  return s;
}

}  // namespace ck
