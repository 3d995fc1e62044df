#pragma once

#include <cstddef>
#include <vector>

#include "apps/curvekick/ConditionCheck.h"
#include "apps/curvekick/Scenario.h"
#include "apps/curvekick/SceneQueries.h"

namespace ck {

class World;

/// Plays a scenario's steps against a headless run, one frame at a time. Steps run in order, each
/// starting where the previous one ended, in frames of 1/60 s:
///  - wait S: round(S * 60) frames;
///  - tap: pointer down and up in one frame; tap_object taps the object's screen centre;
///  - drag over S seconds, n = max(1, round(S * 60)): down at `from` in the first frame, then one move a
///    frame along the straight line, the last move and the up at `to` in frame n + 1 (n frames after the
///    down);
///  - wait_for: checked before each frame and takes no frame once it holds; a timeout reports
///    `expect_failed` for each condition that does not hold and ends the run;
///  - expect and snapshot take no frame; a failed expect is reported and the run goes on, so one run
///    lists every failed expectation;
///  - frame F lets frames pass until F frames have run (the frame to run next is the one whose events
///    carry "frame": F in the stream); it takes none once that frame is reached or passed;
///  - pointer feeds one pointer event to the next frame, after first reaching its "frame" when it has
///    one; it takes no frame of its own, so the pointer steps of one frame all go into that frame.
class ScenarioRunner {
 public:
  ScenarioRunner(std::vector<ScenarioStep> steps, World& world, SceneQueries queries);

  /// Runs the steps that are due before the next frame and feeds that frame's input; false once every
  /// step is done or a wait_for timed out. Throws LoadError when tap_object names no object.
  bool BeforeFrame();

  /// Frames run so far (BeforeFrame calls that returned true).
  long long frames() const { return frames_; }

  /// An expect failed or a wait_for timed out.
  bool failed() const { return failed_; }
  /// Every step ran.
  bool finished() const { return index_ >= steps_.size(); }
  /// 1-based number of the step running now (or steps + 1 when finished).
  std::size_t currentStep() const { return index_ + 1; }

 private:
  bool Advance();
  void Next();
  void Report(const ScenarioStep& step, const std::vector<ConditionCheck::Failure>& failures);
  void Push(PointerPhase phase, glm::vec2 pixel) const;

  std::vector<ScenarioStep> steps_;
  World& world_;
  SceneQueries queries_;
  ConditionCheck check_;
  std::size_t index_ = 0;
  long long stepFrame_ = 0;  // frames run inside the current step
  long long frames_ = 0;     // frames run since the start
  glm::vec2 tapPoint_{0};
  bool failed_ = false;
  bool stopped_ = false;
};

}  // namespace ck
