/*
 * Caches the transform and checks Speed at creation, then moves the goal with one tween for each
 * call to Slide.
 */
#include "game/gimmicks/mechanisms/SlidableGoal.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/gimmicks/mechanisms/RequirePositive.h"

namespace curvekick {

void SlidableGoal::Awake() {
  _transform = &transform();
  RequirePositive(*this, "SlidableGoal", "Speed", Speed);
}

// Needs Awake to have run, for the cached transform and the checked divisor. The move starts from
// where the goal stands, and the default 10 units at speed 8 take 1.25 s.
void SlidableGoal::Slide(bool isToRight) {
  ck::Tweens::LocalMove(*_transform, isToRight ? MoveAmount : -MoveAmount, glm::length(MoveAmount) / Speed)
      .SetRelative()
      .SetEase(easeType);
}

void SlidableGoal::Register(ck::ComponentRegistry& registry) {
  registry.Register<SlidableGoal>("SlidableGoal")
      .Field("Speed", &SlidableGoal::Speed)
      .Field("MoveAmount", &SlidableGoal::MoveAmount)
      .Field("easeType", &SlidableGoal::easeType);
}

}  // namespace curvekick
