/*
 * Turns a dancing figure into a ragdoll when a ball touches it, and closes the goal it guards.
 */
#include "game/figures/DanceEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/Strings.h"
#include "game/play/Goal.h"

namespace curvekick {

void DanceEnemy::OnCollisionEnter(const ck::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(Strings::SOCCERBALL)) return;
  // Bones dynamic before the impulse, so that it acts; the standing body stays.
  SetAllRigidKinematic(false);
  // The push is straight up, whatever direction the ball came from.
  PushHand(glm::vec3(0.0f, Power, 0.0f));
  // The animation stops so that it no longer competes with the physics for the pose.
  if (animator) animator->SetEnabled(false);
  if (goal) goal->SetIsGoalable(false);
}

void DanceEnemy::Register(ck::ComponentRegistry& registry) {
  registry.Register<DanceEnemy>("DanceEnemy").Base<RagdollableEnemy>().Field("goal", &DanceEnemy::goal);
}

}  // namespace curvekick
