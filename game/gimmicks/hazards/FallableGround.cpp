/*
 * Drops ground by giving each listed transform its own relative vertical tween, all with one
 * shared duration and easing, so the pieces keep their spacing as they fall.
 */
#include "game/gimmicks/hazards/FallableGround.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace curvekick {

void FallableGround::Awake() { FallableObjects.push_back(&transform()); }

void FallableGround::FallObjects(bool /*useGravity*/) {
  if (FallSpeed == 0.0f) return;  // a ground that cannot move stays where it is
  // The sign of FallAmount alone sets the direction; abs keeps the duration positive. With -10 and
  // 10 the drop lasts 1 second.
  const float duration = std::abs(FallAmount / FallSpeed);
  for (const ck::Ref<ck::Transform>& object : FallableObjects)
    ck::Tweens::MoveY(*object, FallAmount, duration).SetRelative().SetEase(easeType);
}

void FallableGround::Register(ck::ComponentRegistry& registry) {
  registry.Register<FallableGround>("FallableGround")
      .Field("FallableObjects", &FallableGround::FallableObjects)
      .Field("FallAmount", &FallableGround::FallAmount)
      .Field("FallSpeed", &FallableGround::FallSpeed)
      .Field("easeType", &FallableGround::easeType);
}

}  // namespace curvekick
