#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ck {

/// What a headless scenario can ask of the game, without the engine knowing the game: game code
/// registers a getter for each value once it can answer (the screen-state machine for the screen, stage
/// progression for the stage, the save record for coins, the kick controller for kicks). The scenario
/// runner reads them for `wait_for`, `expect` and the `end` event; a value with no getter is unknown.
class ScenarioProbe {
 public:
  /// The current screen's name ("Game", "Clear", "Failed", "Login", "Splash").
  static void SetScreen(std::function<std::string()> getter);
  /// The current stage number.
  static void SetStage(std::function<int()> getter);
  /// The save record's coin count.
  static void SetCoins(std::function<int()> getter);
  /// Balls kicked on this stage.
  static void SetKicks(std::function<int()> getter);

  /// The current screen, or nullopt while no getter is registered (and so for the three below).
  static std::optional<std::string> Screen();
  /// The current stage number.
  static std::optional<int> Stage();
  /// The coin count.
  static std::optional<int> Coins();
  /// Balls kicked on this stage.
  static std::optional<int> Kicks();

  /// Forgets every getter (the app does so when a run ends).
  static void Reset();
};

}  // namespace ck
