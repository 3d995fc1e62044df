/*
 * Looks up its rigid body once in Awake and reverses that body's velocity on entering a barrier
 * trigger.
 */
#include "game/gimmicks/hazards/Ball.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/Strings.h"

namespace curvekick {

void Ball::Awake() { _rigidbody = GetComponent<ck::Rigidbody>(); }

void Ball::OnTriggerEnter(ck::Collider& other) {
  if (!other.gameObject().CompareTag(Strings::BARRIER)) return;
  // Negates all three components: (3, 0, -2) becomes (-3, 0, 2).
  _rigidbody->SetVelocity(-_rigidbody->velocity());
}

void Ball::Register(ck::ComponentRegistry& registry) { registry.Register<Ball>("Ball"); }

}  // namespace curvekick
