/*
 * Looks for the sideways travels that clear a stage with one drag, playing batches through the
 * caller's `evaluate` and keeping the outcomes in one map keyed by wait and travel. The coarse
 * grid has to come first, since both the extra waits and the half-step edge drags are chosen from
 * its outcomes. The map is then scanned for the widest unbroken window, which supplies the
 * verdict's drag and width.
 */
#include "apps/curvekick/StageSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace ck {

namespace {

constexpr int kTravelPx = static_cast<int>(StageSearch::kMaxTravel);
constexpr int kStepPx = static_cast<int>(StageSearch::kStep);
constexpr int kHalfPx = static_cast<int>(StageSearch::kRefineStep);

// A drag that was never played counts as not clearing. Finding a double by equality works because
// the waits stored and the waits asked for come from the same constants.
bool Cleared(const std::map<std::pair<double, int>, TrialResult>& results, double wait, int travel) {
  const auto it = results.find({wait, travel});
  return it != results.end() && it->second.cleared;
}

/// The clearing drags at one wait on the coarse grid.
std::set<int> GridClears(const std::map<std::pair<double, int>, TrialResult>& results, double wait) {
  std::set<int> clears;
  for (int t = -kTravelPx; t <= kTravelPx; t += kStepPx)
    if (Cleared(results, wait, t)) clears.insert(t);
  return clears;
}

}  // namespace

void StageSearch::Play(const StageDrag& base, const std::vector<std::pair<double, int>>& points,
                       const Evaluate& evaluate, Results& results) {
  std::vector<StageDrag> drags;
  for (const auto& [wait, travel] : points) {
    StageDrag d = base;
    d.wait = wait;
    d.travel = static_cast<float>(travel);
    drags.push_back(d);
  }
  const std::vector<TrialResult> got = evaluate(drags);
  // If the batch comes back short, its last points stay out of the map and count neither as trials
  // nor as clears.
  for (std::size_t i = 0; i < points.size() && i < got.size(); ++i) results[points[i]] = got[i];
}

StageVerdict StageSearch::Search(const StageDrag& base, const Evaluate& evaluate) {
  StageVerdict v;
  Results results;
  auto grid = [&](const auto& waits) {
    std::vector<std::pair<double, int>> points;
    for (const double w : waits) {
      v.waits.push_back(w);
      for (int t = -kTravelPx; t <= kTravelPx; t += kStepPx) points.emplace_back(w, t);
    }
    Play(base, points, evaluate, results);
  };

  grid(kFirstWaits);
  const std::set<int> first = GridClears(results, kFirstWaits[0]);
  // The empty case needs its own test: two empty sets are equal and would pass for a stage where
  // timing does not matter.
  if (first.empty() || first != GridClears(results, kFirstWaits[1])) grid(kMoreWaits);
  std::sort(v.waits.begin(), v.waits.end());
  // Counted before the refinement, whose drags go into the same map: 2 waits of 25 travels give 50
  // grid trials, all 11 waits give 275.
  v.gridTrials = static_cast<int>(results.size());
  for (const auto& [point, r] : results) v.gridClears += r.cleared ? 1 : 0;

  // Each edge of a clearing window, halfway to the drag that missed.
  std::vector<std::pair<double, int>> edges;
  for (const double w : v.waits)
    for (const int t : GridClears(results, w))
      for (const int side : {-1, 1})
        if (!Cleared(results, w, t + side * kStepPx)) edges.emplace_back(w, t + side * kHalfPx);
  Play(base, edges, evaluate, results);
  v.trials = static_cast<int>(results.size());

  // Runs of clearing drags on the 20 px lattice; a midpoint between two clearing grid drags counts as
  // clearing without being tried.
  struct Run {
    double wait;
    int lo, hi;  // travel of the first and last clearing drag
  };
  std::optional<Run> best;
  for (const double w : v.waits) {
    std::optional<Run> run;
    auto close = [&] {
      if (run && (!best || run->hi - run->lo > best->hi - best->lo)) best = run;
      run.reset();
    };
    // Reaches a half step beyond the grid because a clear at 480 has no played neighbour at 520,
    // so 500 was tried as its edge.
    for (int t = -kTravelPx - kHalfPx; t <= kTravelPx + kHalfPx; t += kHalfPx) {
      const bool onGrid = (t + kTravelPx) % kStepPx == 0;
      const bool clears = Cleared(results, w, t) ||
                          (!onGrid && Cleared(results, w, t - kHalfPx) && Cleared(results, w, t + kHalfPx));
      if (clears) {
        if (!run) run = Run{w, t, t};
        run->hi = t;
      } else {
        close();
      }
    }
    close();
  }

  if (!best) {
    std::map<std::string, int> counts;
    for (const auto& [point, r] : results) ++counts[r.reason];
    const auto commonest = std::max_element(counts.begin(), counts.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
    v.reason = commonest == counts.end() ? "no drag was tried" : commonest->first;
    return v;
  }
  v.clearable = true;
  // The added half step gives a lone clearing drag a width of 20 instead of 0; a run from 60 to
  // 120 gives 80.
  v.window = static_cast<float>(best->hi - best->lo + kHalfPx);
  // The tried clearing drag nearest the window's middle (the lower travel on a tie).
  const int middle2 = best->lo + best->hi;  // twice the middle, to stay in whole pixels
  // `lo` was really played, since an assumed midpoint has a clearing drag on both sides. For a run
  // from 60 to 120 with 100 only assumed, `middle2` is 180 and 80 is chosen.
  int chosen = best->lo;
  for (int t = best->lo; t <= best->hi; t += kHalfPx)
    if (results.contains({best->wait, t}) && Cleared(results, best->wait, t) &&
        std::abs(2 * t - middle2) < std::abs(2 * chosen - middle2))
      chosen = t;
  StageDrag d = base;
  d.wait = best->wait;
  d.travel = static_cast<float>(chosen);
  v.drag = d;
  return v;
}

}  // namespace ck
