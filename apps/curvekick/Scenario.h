#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/platform/DeviceClock.h"
#include "engine/platform/PointerPhase.h"

namespace ck {

/// One condition of a `wait_for` or `expect` step, as written: {"screen": "Clear"} gives kind "screen"
/// and expected "Clear".
struct ScenarioCondition {
  std::string kind;  // screen, stage, coins, kicks, active, inactive, text
  nlohmann::ordered_json expected;
};

/// One step of a scenario.
struct ScenarioStep {
  enum class Kind { Wait, Drag, Tap, TapObject, WaitFor, Expect, Snapshot, Pointer, Frame };
  Kind kind = Kind::Wait;
  int number = 0;                           // 1-based position in the file, for messages
  double seconds = 0;                       // wait and drag: duration; wait_for: timeout (game seconds)
  glm::vec2 from{0}, to{0};                 // drag; tap uses `from` (pixels, origin bottom-left)
  std::string path;                         // tap_object
  PointerPhase phase = PointerPhase::Down;  // pointer: down, move or up at `from`
  long long frame = -1;  // frame: the frame to reach; pointer: the frame that takes it (-1: the next)
  std::vector<ScenarioCondition> conditions;  // wait_for, expect
};

/// A scenario file: the launch settings and the scripted steps of one headless run. Loading checks the
/// whole file, so a bad step is reported before the run starts.
struct Scenario {
  static constexpr double kDefaultWaitForTimeout = 10.0;  // seconds, when a wait_for gives none

  std::optional<int> screenWidth, screenHeight;
  std::optional<std::uint32_t> seed;
  std::optional<int> stage;                               // the stage the run starts at, from 1
  std::vector<std::pair<std::string, std::string>> data;  // put into the store before launch
  std::optional<LocalDateTime> now;                       // local clock at launch
  std::vector<ScenarioStep> steps;

  /// Reads and checks a scenario file; throws LoadError naming the file and the step.
  static Scenario Load(const std::string& path);
  /// Checks a scenario given as text; `name` is used in messages.
  static Scenario Parse(const std::string& text, const std::string& name);
};

}  // namespace ck
