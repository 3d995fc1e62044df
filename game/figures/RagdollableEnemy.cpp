/*
 * Switches a figure between its animated and its fallen state. Awake gathers the bodies, the
 * animator and the box collider into the members the fall later works on, so a derived class that
 * overrides Awake must call this one. OnCollisionEnter leads to Ragdolled, which frees the bones
 * through SetAllRigidKinematic and throws the figure through PushHand.
 */
#include "game/figures/RagdollableEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/Strings.h"

namespace curvekick {

void RagdollableEnemy::Awake() {
  rigidbodies.clear();
  for (ck::Rigidbody* body : gameObject().GetComponentsInChildren<ck::Rigidbody>())
    rigidbodies.emplace_back(body);
  animator = GetComponent<ck::Animator>();
  SetAllRigidKinematic(true);
  boxCollider = GetComponent<ck::BoxCollider>();
  // The standing body wraps the bones: they must never push against it, standing or fallen (the dancer
  // keeps it after its fall).
  if (boxCollider)
    for (ck::Collider* bone : gameObject().GetComponentsInChildren<ck::Collider>())
      if (&bone->gameObject() != &gameObject()) ck::Physics::IgnoreCollision(*boxCollider, *bone);
}

void RagdollableEnemy::SetAllRigidKinematic(bool isKinematic) {
  // The list can also hold a body on the figure's own object, so that one is left out by comparing
  // objects; empty references are passed over.
  for (const ck::Ref<ck::Rigidbody>& body : rigidbodies)
    if (body && &body->gameObject() != &gameObject()) body->isKinematic = isKinematic;
}

void RagdollableEnemy::PushHand(const glm::vec3& impulse) {
  if (handrigidbody) handrigidbody->AddForce(impulse, ck::ForceMode::Impulse);
}

void RagdollableEnemy::Ragdolled() {
  if (boxCollider) boxCollider->SetEnabled(false);
  SetAllRigidKinematic(false);
  PushHand(glm::vec3(0.0f, Power, 0.0f));
  if (animator) animator->SetEnabled(false);
}

void RagdollableEnemy::OnCollisionEnter(const ck::Collision& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag(Strings::SOCCERBALL)) Ragdolled();
}

// The animator, the body list and the box collider are left out because Awake finds them at run
// time.
void RagdollableEnemy::Register(ck::ComponentRegistry& registry) {
  registry.Register<RagdollableEnemy>("RagdollableEnemy")
      .Field("handrigidbody", &RagdollableEnemy::handrigidbody)
      .Field("Power", &RagdollableEnemy::Power);
}

}  // namespace curvekick
