#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "apps/curvekick/Scenario.h"
#include "apps/curvekick/SceneQueries.h"

namespace ck {

class World;

/// Evaluates scenario conditions against the running game: screen, stage, coins and kicks through
/// ScenarioProbe (reading "unknown" until the game registers them), active, inactive and text through the
/// world and the UI.
class ConditionCheck {
 public:
  /// One condition that did not hold, with the value found instead.
  struct Failure {
    const ScenarioCondition* condition;
    nlohmann::ordered_json actual;
  };

  ConditionCheck(const World& world, const SceneQueries& queries) : world_(world), queries_(queries) {}

  /// The conditions that do not hold now (empty when all hold).
  std::vector<Failure> Failing(const std::vector<ScenarioCondition>& conditions) const;
  /// The current value a condition looks at, and whether it holds.
  bool Holds(const ScenarioCondition& condition, nlohmann::ordered_json& actual) const;

 private:
  const World& world_;
  const SceneQueries& queries_;
};

}  // namespace ck
