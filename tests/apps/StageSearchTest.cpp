// The search over a stage's drags, on stand-in stages whose clearing drags are known.
#include "apps/curvekick/StageSearch.h"

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace ck {
namespace {

/// Searches a stand-in stage that clears exactly the drags `clears` accepts; counts the tries.
struct FakeStage {
  std::function<bool(double wait, float travel)> clears;
  std::vector<std::pair<double, float>> tried;

  StageVerdict Search() {
    StageDrag base;
    base.stage = 4;
    base.from = {540, 583};
    return StageSearch::Search(base, [this](const std::vector<StageDrag>& drags) {
      std::vector<TrialResult> results;
      for (const StageDrag& d : drags) {
        EXPECT_EQ(d.stage, 4);
        EXPECT_EQ(d.from, glm::vec2(540, 583));
        tried.emplace_back(d.wait, d.travel);
        TrialResult r;
        r.cleared = clears(d.wait, d.travel);
        if (!r.cleared) r.reason = d.travel > 0 ? "hit the right post" : "hit the wall";
        results.push_back(r);
      }
      return results;
    });
  }
};

TEST(StageSearchTest, FindsTheFigureAndTheMiddleOfTheWidestWindow) {
  struct Case {
    const char* stage;
    std::function<bool(double, float)> clears;
    std::set<double> waits;  // searched
    int gridClears, gridTrials;
    float window;             // pixels
    double wait;              // of the drag written out
    std::set<float> travels;  // acceptable travels of that drag
  };
  const std::set<double> two = {0.1, 1.5};
  const std::set<double> all = {0.1, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6.5, 8};
  const Case cases[] = {
      // Still stage: the two first waits agree, so no other wait is played; the refined edges (60 and
      // 220) miss, so the window is 80 to 200 px, plus the 20 px a drag stands for.
      {"still window", [](double, float t) { return t >= 80 && t <= 200; }, two, 8, 50, 140, 0.1, {120, 160}},
      // A refined edge that clears widens the window.
      {"edge clears", [](double, float t) { return t >= 60 && t <= 200; }, two, 8, 50, 160, 0.1, {120, 160}},
      // Two windows: the wider one is written out.
      {"two windows",
       [](double, float t) { return (t >= -400 && t <= -360) || (t >= 0 && t <= 160); },
       two,
       2 * 7,
       50,
       180,
       0.1,
       {80}},
      // A moving gimmick: only one wait and one drag clear, found among the further waits.
      {"one moment", [](double w, float t) { return w == 4.0 && t == -120; }, all, 1, 275, 20, 4.0, {-120}},
      // The waits disagree: every wait is searched, and the earliest widest window wins; its refined
      // edge beyond the grid (500 px) clears too.
      {"waits disagree",
       [](double w, float t) { return w >= 1.5 && t >= 200; },
       all,
       8 * 8,
       275,
       320,
       1.5,
       {360}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    FakeStage stage{c.clears, {}};
    const StageVerdict v = stage.Search();
    ASSERT_TRUE(v.clearable);
    EXPECT_EQ(std::set<double>(v.waits.begin(), v.waits.end()), c.waits);
    EXPECT_EQ(v.gridClears, c.gridClears);
    EXPECT_EQ(v.gridTrials, c.gridTrials);
    EXPECT_EQ(v.window, c.window);
    EXPECT_EQ(v.trials, static_cast<int>(stage.tried.size())) << "each drag is tried once";
    ASSERT_TRUE(v.drag);
    EXPECT_EQ(v.drag->wait, c.wait);
    EXPECT_TRUE(c.travels.contains(v.drag->travel)) << v.drag->travel;
    EXPECT_TRUE(c.clears(v.drag->wait, v.drag->travel)) << "the drag written out was seen to clear";
  }
}

TEST(StageSearchTest, AStageNothingClearsIsReportedWithItsCommonestMiss) {
  FakeStage stage{[](double, float) { return false; }, {}};
  const StageVerdict v = stage.Search();
  EXPECT_FALSE(v.clearable);
  EXPECT_FALSE(v.drag);
  EXPECT_EQ(v.waits.size(), 11u) << "nothing cleared, so every wait was tried";
  EXPECT_EQ(v.trials, 275) << "no refinement without a clearing drag";
  EXPECT_EQ(v.share(), 0.0);
  EXPECT_EQ(v.reason, "hit the wall");  // 12 of 25 travels go right, 13 (the straight one too) do not
}

TEST(StageSearchTest, TheSameStageGivesTheSameSearch) {
  auto clears = [](double w, float t) { return w > 1 && t >= -40 && t <= 80; };
  FakeStage a{clears, {}}, b{clears, {}};
  const StageVerdict va = a.Search(), vb = b.Search();
  EXPECT_EQ(a.tried, b.tried);
  EXPECT_EQ(va.drag->travel, vb.drag->travel);
  EXPECT_EQ(va.drag->wait, vb.drag->wait);
}

}  // namespace
}  // namespace ck
