#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "apps/curvekick/StageDrag.h"

namespace ck {

/// What one try at a stage gave.
struct TrialResult {
  bool cleared = false;
  int kicks = 0;
  long long clearFrame = -1;  // frame of the goal, -1 without one
  std::string reason;         // why it did not clear: the first failed expectation or the trial's failure

  nlohmann::json ToJson() const;
  static TrialResult FromJson(const nlohmann::json& j);
};

/// Plays one try at a stage headless in this process, through the same run as `--headless --scenario`
/// with the scenario the drag writes. Meant to run inside a TrialPool child: it opens the event stream
/// for itself and silences the log on standard error.
class StageTrial {
 public:
  /// The drag's scenario, played to its end; the result as JSON text.
  static std::string Play(const StageDrag& drag, const std::optional<std::string>& assets);

  /// Launches the stage and, once its Game screen shows, reports where the ball is on screen (pixels,
  /// rounded) and the paths of the stage's objects that take taps (3D objects with a click handler, in
  /// hierarchy order), as JSON text {"ball": [x, y], "tappable": [...]} or {"error": "..."}.
  static std::string Probe(const StageDrag& drag, const std::optional<std::string>& assets);
};

}  // namespace ck
