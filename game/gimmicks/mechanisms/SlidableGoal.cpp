#include "game/gimmicks/mechanisms/SlidableGoal.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace curvekick {

void SlidableGoal::Awake() { transform_ = &transform(); }

void SlidableGoal::Slide(bool isToRight) {
  ck::Tweens::LocalMove(*transform_, isToRight ? MoveAmount : -MoveAmount, glm::length(MoveAmount) / Speed)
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
