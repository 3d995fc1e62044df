#pragma once

#include <functional>
#include <optional>

#include "apps/curvekick/CommandLine.h"
#include "apps/curvekick/Scenario.h"

namespace ck {

class Session;

/// `curvekick --headless`: no window, fixed 1/60 s frames, seeded randomness, an in-memory store unless
/// --data-dir is given. Plays the scenario's steps (or --seconds of game time, 60 by default, without
/// one), writes the event stream and, with --screenshot, a PNG of the last frame.
class HeadlessRun {
 public:
  static constexpr double kDefaultSeconds = 60.0;
  static constexpr std::uint32_t kDefaultSeed = 12345;

  /// Runs and returns the exit status: 0 finished with every expect held, 1 an expect failed or a
  /// wait_for timed out. Throws UsageError or LoadError for bad input (exit status 2).
  static int Run(const CommandLine& options);
  /// Run with the scenario already read (its `--scenario` option is ignored); the stage checker plays
  /// its trials through here, so a trial and the replay of its scenario file are the same run.
  /// `atEnd`, when set, looks at the finished run before it is torn down.
  static int Play(const CommandLine& options, std::optional<Scenario> scenario,
                  const std::function<void(Session&)>& atEnd = {});
};

}  // namespace ck
