#pragma once

#include <iosfwd>

#include "apps/curvekick/CommandLine.h"

namespace ck {

/// `curvekick check-stages [--assets DIR] [--stage N] [--jobs J] [--out DIR]`: proves every stage of
/// the build list (or stage N) clearable by playing it headless through the real input path, searching
/// the drags a player can make (StageSearch), each try in its own child process (TrialPool). Writes into
/// the out folder `stage-NN.json`, a scenario that replays one clearing drag, for each clearable stage,
/// and `report.json` with every stage's verdict and difficulty figure; prints a progress line per stage
/// on `err`. The same assets give the same report.
class CheckStages {
 public:
  static constexpr const char* kDefaultOut = "check-stages";
  static constexpr double kTrialTimeoutSeconds = 120;  // wall clock, per try

  /// 0 every stage checked is clearable, 1 one is not. Throws LoadError for a bad scene or asset file
  /// and UsageError for a stage beyond the build list or an out folder that cannot be written (2).
  static int Run(const CommandLine& options, std::ostream& out, std::ostream& err);
};

}  // namespace ck
