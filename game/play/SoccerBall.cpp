/*
 * Bends the ball's flight with a constant acceleration between StartCurve and the next new
 * contact, and clears the ready flag once the ball strays from its spot. Awake has to run first,
 * as it records that spot and the transform FixedUpdate reads.
 */
#include "game/play/SoccerBall.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/Feedback.h"
#include "game/play/ImpactSurface.h"

namespace curvekick {

void SoccerBall::Awake() {
  _rigidbody = GetComponent<ck::Rigidbody>();
  _transform = &transform();
  const glm::vec3 p = _transform->position();
  DefaultPosition = {p.x, 0.0f, p.z};
}

void SoccerBall::StartCurve(const glm::vec3& xcurveGravity) {
  xCurveGravity = xcurveGravity;
  isCurving_ = true;
}

float SoccerBall::curveOffset() const {
  // An acceleration of 4 applied for 0.5 seconds gives 0.5 x 4 x 0.25 = 0.5 units; the clock stops
  // with the curve, so the result holds after contact.
  return 0.5f * glm::length(xCurveGravity) * curveSeconds_ * curveSeconds_;
}

void SoccerBall::FixedUpdate() {
  if (isCurving_ && _rigidbody) {
    // Multiplying by the mass makes the acceleration the same for a light or a heavy ball.
    _rigidbody->AddForce(_rigidbody->mass * xCurveGravity, ck::ForceMode::Force);
    curveSeconds_ += ck::Time::FixedDeltaTime();
  }
  if (isReady_) {
    const glm::vec3 p = _transform->position();
    // Height is left out, so a ball dropping onto its spot stays ready.
    if (glm::distance(glm::vec3(p.x, 0.0f, p.z), DefaultPosition) > ReadyRange) isReady_ = false;
  }
}

void SoccerBall::OnCollisionEnter(const ck::Collision& collision) {
  isCurving_ = false;
  if (!collision.gameObject) return;
  if (const auto* surface = collision.gameObject->GetComponentInParent<ImpactSurface>())
    Feedback::Raise(surface->cue, glm::length(collision.relativeVelocity));
}

void SoccerBall::Register(ck::ComponentRegistry& registry) {
  registry.Register<SoccerBall>("SoccerBall").Field("ReadyRange", &SoccerBall::ReadyRange);
}

}  // namespace curvekick
