#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ck {

/// What a headless scenario can ask of the application, without the engine knowing the game: a table of
/// named values, each read through a getter the application registers once it can answer. The scenario
/// runner reads them for `wait_for`, `expect` and the `end` event; a value with no getter is unknown.
class ScenarioProbe {
 public:
  using Value = nlohmann::ordered_json;

  /// Registers (or replaces) the getter of the value named `key`.
  static void Set(std::string key, std::function<Value()> getter);
  /// The value named `key`, or nullopt while no getter is registered for it.
  static std::optional<Value> Get(std::string_view key);

  /// Forgets every getter (the app does so when a run ends).
  static void Reset();
};

}  // namespace ck
