/*
 * Collects the pointer events of a played run and turns them into a scenario in the form that
 * Scenario::Parse reads. The launch settings are fixed at construction, Pointer appends events as
 * they happen, and Scenario builds the JSON from both without changing either, so it can be called
 * again later in the run.
 */
#include "apps/curvekick/ScenarioRecorder.h"

#include <fstream>
#include <utility>

namespace ck {

namespace {

// The names must stay those that the pointer step in Scenario.cpp accepts.
const char* PhaseName(PointerPhase phase) {
  switch (phase) {
    case PointerPhase::Down:
      return "down";
    case PointerPhase::Move:
      return "move";
    case PointerPhase::Up:
      return "up";
  }
  return "move";
}

}  // namespace

ScenarioRecorder::ScenarioRecorder(Launch launch) : launch_(std::move(launch)) {}

void ScenarioRecorder::Pointer(PointerPhase phase, glm::vec2 pixel, long long frame) {
  events_.push_back({phase, pixel, frame});
}

nlohmann::ordered_json ScenarioRecorder::Scenario(long long frames, const nlohmann::json& screen,
                                                  const nlohmann::json& stage) const {
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  for (const auto& [key, value] : launch_.data) data[key] = value;
  nlohmann::ordered_json steps = nlohmann::ordered_json::array();
  for (const Event& e : events_)
    steps.push_back(
        {{"pointer", {{"phase", PhaseName(e.phase)}, {"at", {e.pixel.x, e.pixel.y}}}}, {"frame", e.frame}});
  // Lets the replay run on to the recorded length after the last pointer event, before the
  // expectation is checked.
  steps.push_back({{"frame", frames}});
  nlohmann::ordered_json expected = nlohmann::ordered_json::object();
  // A value of another type, such as an "unknown" stage, is left out; with neither usable there is
  // no expect step.
  if (screen.is_string()) expected["screen"] = screen;
  if (stage.is_number_integer()) expected["stage"] = stage;
  if (!expected.empty()) steps.push_back({{"expect", expected}});
  return {{"screen", {launch_.screenWidth, launch_.screenHeight}},
          {"seed", launch_.seed},
          {"stage", launch_.stage},
          {"data", data},
          {"now", DeviceClock::Format(launch_.now)},
          {"steps", steps}};
}

bool ScenarioRecorder::Write(const std::string& path, long long frames, const nlohmann::json& screen,
                             const nlohmann::json& stage) const {
  // If opening fails, the stream stays in its failed state, the output below does nothing and the
  // result is false.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << Scenario(frames, screen, stage).dump(1) << '\n';
  return static_cast<bool>(out);
}

}  // namespace ck
