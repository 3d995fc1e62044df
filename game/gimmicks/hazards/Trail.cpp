/*
 * Copies a target's x and z on each physics step; the follower's y is read afresh each time, so a
 * height set elsewhere is kept.
 */
#include "game/gimmicks/hazards/Trail.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

namespace curvekick {

void Trail::Awake() { _transform = &transform(); }

void Trail::FixedUpdate() {
  if (!TargetTransform) return;
  const glm::vec3 target = TargetTransform->position();
  _transform->SetPosition({target.x, _transform->position().y, target.z});
}

void Trail::Register(ck::ComponentRegistry& registry) {
  registry.Register<Trail>("Trail").Field("TargetTransform", &Trail::TargetTransform);
}

}  // namespace curvekick
