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

/// Writes what a player did in a window as a scenario that replays the run headless: the launch
/// settings (screen, seed, stage, the store's contents at launch, the local clock) and every pointer
/// event with the frame that took it, then the frame the run ended on and an expectation of the screen
/// and stage it ended with. The recorded run must advance by the headless frame time, so that its
/// frames are the replay's.
class ScenarioRecorder {
 public:
  struct Launch {
    int screenWidth = 0, screenHeight = 0;  // pixels
    std::uint32_t seed = 0;
    int stage = 1;
    std::vector<std::pair<std::string, std::string>> data;  // the store at launch
    LocalDateTime now;                                      // the local clock at launch
  };

  explicit ScenarioRecorder(Launch launch);

  /// One pointer event, taken by frame `frame` (the engine's frame count when it was fed).
  void Pointer(PointerPhase phase, glm::vec2 pixel, long long frame);

  /// The scenario of a run that ended after `frames` frames on `screen` and `stage`.
  nlohmann::ordered_json Scenario(long long frames, const nlohmann::json& screen,
                                  const nlohmann::json& stage) const;
  /// Writes Scenario(...) to `path`; false when the file cannot be written.
  bool Write(const std::string& path, long long frames, const nlohmann::json& screen,
             const nlohmann::json& stage) const;

 private:
  struct Event {
    PointerPhase phase;
    glm::vec2 pixel;
    long long frame;
  };
  Launch launch_;
  std::vector<Event> events_;
};

}  // namespace ck
