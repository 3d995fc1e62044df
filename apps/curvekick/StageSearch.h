#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/curvekick/StageDrag.h"
#include "apps/curvekick/StageTrial.h"

namespace ck {

/// What the search found out about one stage.
struct StageVerdict {
  bool clearable = false;
  std::optional<StageDrag> drag;  // one clearing drag, the middle of the widest clearing window
  int trials = 0;                 // every drag tried, refinements included
  int gridTrials = 0;             // drags of the coarse grid (every wait searched)
  int gridClears = 0;             // of those, how many cleared
  float window = 0;               // pixels of sideways travel in the widest run of clearing drags
  std::vector<double> waits;      // the waits searched, seconds
  std::string reason;             // why nothing cleared (the commonest failure)

  /// Share of the coarse grid that clears: the difficulty figure, 1 easy, near 0 hard.
  double share() const { return gridTrials > 0 ? static_cast<double>(gridClears) / gridTrials : 0.0; }
};

/// Searches the drags of one stage. A coarse grid first: sideways travel from -480 to +480 px in steps
/// of 40, at waits 0.1 and 1.5 s. When the two waits clear the same drags, the stage does not depend on
/// when the player kicks and the grid is settled; otherwise (or when nothing clears) the grid is played
/// at more waits, for gimmicks that move. Then each edge of a clearing window is refined at 20 px, which
/// gives the window's width; nothing more is tried once the figure is settled.
class StageSearch {
 public:
  static constexpr float kMaxTravel = 480;  // pixels
  static constexpr float kStep = 40;        // pixels
  static constexpr float kRefineStep = 20;  // pixels
  // The first wait is 0.1 s rather than 0: the frame in which a stage opens takes no input yet.
  static constexpr double kFirstWaits[] = {0.1, 1.5};
  static constexpr double kMoreWaits[] = {0.5, 1.0, 2.0, 2.5, 3.0, 4.0, 5.0, 6.5, 8.0};

  /// Plays a batch of drags (they may run at once) and gives their results in order.
  using Evaluate = std::function<std::vector<TrialResult>(const std::vector<StageDrag>&)>;

  /// `base` gives the stage, the start point and the screen; its wait and travel are searched.
  static StageVerdict Search(const StageDrag& base, const Evaluate& evaluate);

 private:
  // Results by (wait, travel); travel in whole pixels.
  using Results = std::map<std::pair<double, int>, TrialResult>;
  static void Play(const StageDrag& base, const std::vector<std::pair<double, int>>& points,
                   const Evaluate& evaluate, Results& results);
};

}  // namespace ck
