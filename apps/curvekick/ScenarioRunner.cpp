/*
 * Plays scenario steps as a small state machine that the run loop drives by calling BeforeFrame
 * once ahead of each frame. Advance works through the steps from index_ until one needs a frame,
 * and returns true at that point; steps that need none are passed within the same call. stepFrame_
 * carries a step's progress from one call to the next, and Next clears it for the step that
 * follows.
 */
#include "apps/curvekick/ScenarioRunner.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "apps/curvekick/ObjectFinder.h"
#include "engine/core/Errors.h"
#include "engine/core/World.h"
#include "engine/platform/EventStream.h"
#include "engine/platform/MainLoop.h"

namespace ck {

namespace {

long long Frames(double seconds) { return MainLoop::HeadlessFrames(seconds); }

}  // namespace

// The check is given the members, not the parameter, which has been moved from by then. It relies
// on world_ and queries_ being declared before check_.
ScenarioRunner::ScenarioRunner(std::vector<ScenarioStep> steps, World& world, SceneQueries queries)
    : steps_(std::move(steps)), world_(world), queries_(std::move(queries)), check_(world_, queries_) {}

void ScenarioRunner::Next() {
  ++index_;
  stepFrame_ = 0;
}

void ScenarioRunner::Push(PointerPhase phase, glm::vec2 pixel) const {
  if (queries_.pointer) queries_.pointer(phase, pixel);
}

void ScenarioRunner::Report(const ScenarioStep& step, const std::vector<ConditionCheck::Failure>& failures) {
  for (const auto& f : failures) {
    EventStream::Fields condition = EventStream::Fields::object();
    condition[f.condition->kind] = f.condition->expected;
    EventStream::Emit("expect_failed",
                      {{"condition", condition}, {"actual", f.actual}, {"step", step.number}});
  }
  if (!failures.empty()) failed_ = true;
}

// The count goes up after Advance, so inside Advance frames_ is the number of frames already run.
bool ScenarioRunner::BeforeFrame() {
  const bool more = Advance();
  if (more) ++frames_;
  return more;
}

bool ScenarioRunner::Advance() {
  while (!stopped_ && index_ < steps_.size()) {
    const ScenarioStep& step = steps_[index_];
    switch (step.kind) {
      case ScenarioStep::Kind::Wait:
        // A wait that rounds to 0 frames falls straight through to the next step.
        if (stepFrame_ < Frames(step.seconds)) {
          ++stepFrame_;
          return true;
        }
        Next();
        break;

      case ScenarioStep::Kind::Tap:
      case ScenarioStep::Kind::TapObject:
        // The object is looked up when the tap is due, so it may be created by earlier steps. The
        // next call finds stepFrame_ at 1 and moves on.
        if (stepFrame_ == 0) {
          tapPoint_ = step.from;
          if (step.kind == ScenarioStep::Kind::TapObject) {
            GameObject* object = ObjectFinder::Find(world_, step.path);
            if (!object)
              throw LoadError("step " + std::to_string(step.number) + " (\"tap_object\"): no object \"" +
                              step.path + "\"");
            const auto point = queries_.screenPointOf ? queries_.screenPointOf(*object) : std::nullopt;
            if (!point)
              throw LoadError("step " + std::to_string(step.number) + " (\"tap_object\"): object \"" +
                              step.path +
                              "\" is neither a UI element nor a 3D object seen by the main camera");
            tapPoint_ = *point;
          }
          Push(PointerPhase::Down, tapPoint_);
          Push(PointerPhase::Up, tapPoint_);
          ++stepFrame_;
          return true;
        }
        Next();
        break;

      case ScenarioStep::Kind::Drag: {
        // For 0.05 s n is 3: down in the first frame, moves at 1/3, 2/3 and 3/3 of the way in the
        // next three, and up with the last move.
        const long long n = std::max(1LL, Frames(step.seconds));
        if (stepFrame_ > n) {
          Next();
          break;
        }
        if (stepFrame_ == 0) {
          Push(PointerPhase::Down, step.from);
        } else {
          const float k = static_cast<float>(stepFrame_) / static_cast<float>(n);
          Push(PointerPhase::Move, step.from + (step.to - step.from) * k);
          if (stepFrame_ == n) Push(PointerPhase::Up, step.to);
        }
        ++stepFrame_;
        return true;
      }

      case ScenarioStep::Kind::WaitFor: {
        // Checked before the timeout, so conditions that come true just as the time runs out still
        // count.
        const auto failures = check_.Failing(step.conditions);
        if (failures.empty()) {
          Next();
          break;
        }
        if (stepFrame_ >= Frames(step.seconds)) {
          Report(step, failures);
          // index_ stays on this step, so finished() remains false and currentStep() names the
          // step that timed out.
          stopped_ = true;
          return false;
        }
        ++stepFrame_;
        return true;
      }

      case ScenarioStep::Kind::Expect:
        Report(step, check_.Failing(step.conditions));
        Next();
        break;

      case ScenarioStep::Kind::Frame:
        if (frames_ < step.frame) return true;
        Next();
        break;

      case ScenarioStep::Kind::Pointer:
        // After the push the loop goes on, so the event is taken by the frame that a later step
        // asks for.
        if (step.frame >= 0 && frames_ < step.frame) return true;
        Push(step.phase, step.from);
        Next();
        break;

      case ScenarioStep::Kind::Snapshot:
        EventStream::Emit("snapshot", {{"objects", queries_.snapshot ? queries_.snapshot()
                                                                     : EventStream::Fields::array()}});
        Next();
        break;
    }
  }
  return false;
}

}  // namespace ck
