#pragma once

#include <functional>
#include <string>

namespace curvekick {

/// The one owner of the game's process-wide state: `Variables`, the in-memory singletons (stage
/// progression, the save record), the settings assets' caches, the data-asset cache and the scenario
/// probe's getters. Reset() puts all of it back to what a new process has; the app calls it when a run
/// ends and tests call it around each run.
///
/// A floor with statics of its own (a shared event, a counter) adds a reset hook from its
/// Register<Folder>Components, so one call still resets everything.
class ProcessState {
 public:
  /// Puts every piece of process-wide game state back to its start value, then runs the hooks in the
  /// order they were added.
  static void Reset();
  /// Adds `reset` under `name` ("hazards/Saw.hitEvent"); adding a name again replaces its hook, so
  /// registering twice is harmless.
  static void AddResetHook(std::string name, std::function<void()> reset);
};

}  // namespace curvekick
