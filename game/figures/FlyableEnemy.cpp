/*
 * Throws a figure about in answer to triggers. Awake gathers the box colliders and puts the figure
 * in its standing state, with bones kinematic and their colliders off. OnTriggerEnter then sends a
 * car to Fly and handles a barrier on the spot, both acting through the hand body.
 */
#include "game/figures/FlyableEnemy.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/figures/RagdollPart.h"
#include "game/flow/Strings.h"

namespace curvekick {

void FlyableEnemy::Awake() {
  RagdollableEnemy::Awake();
  boxColliders.clear();
  for (ck::BoxCollider* box : gameObject().GetComponentsInChildren<ck::BoxCollider>())
    boxColliders.emplace_back(box);
  SetAllRigidKinematic(true);
  SetAllCollider(false);
  // A hand body on the figure's own object needs no RagdollPart, as its triggers already arrive
  // here.
  if (handrigidbody && &handrigidbody->gameObject() != &gameObject())
    handrigidbody->gameObject().AddComponent<RagdollPart>().figure = this;
}

void FlyableEnemy::SetAllCollider(bool isEnabled) {
  for (const ck::Ref<ck::BoxCollider>& box : boxColliders)
    if (box && &box->gameObject() != &gameObject()) box->SetEnabled(isEnabled);
}

void FlyableEnemy::OnTriggerEnter(ck::Collider& other) {
  const ck::GameObject& o = other.gameObject();
  if (o.CompareTag(Strings::CAR)) {
    Fly(other);
    Ragdolled();
  }
  if (o.CompareTag(Strings::BARRIER) && handrigidbody) {
    // The hand is turned back before the lift is added: (3, 0, 5) becomes (-3, 0, -5), then gets
    // the upward push.
    handrigidbody->SetVelocity(-handrigidbody->velocity());
    PushHand(glm::vec3(0.0f, VerticalPower, 0.0f));
  }
}

void FlyableEnemy::Fly(const ck::Collider& other) {
  glm::vec3 d = other.transform().position() - transform().position();
  // Only the direction steepens, since the length is normalized below: (3, 0.2, 0) becomes (3, 4,
  // 0), and with Power 20 the impulse is (12, 16, 0).
  d.y *= VerticalPower;
  // Normalizing a zero vector would give NaN.
  if (glm::length(d) <= 0.0f) return;
  // The bones turn dynamic first, so that the impulse acts (an impulse on a kinematic body is dropped).
  SetAllRigidKinematic(false);
  PushHand(glm::normalize(d) * Power);
}

void FlyableEnemy::Register(ck::ComponentRegistry& registry) {
  registry.Register<FlyableEnemy>("FlyableEnemy")
      .Base<RagdollableEnemy>()
      .Field("VerticalPower", &FlyableEnemy::VerticalPower);
}

}  // namespace curvekick
