#include "game/play/SoccerBall.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"

namespace curvekick {

void SoccerBall::Awake() {
  _rigidbody = GetComponent<ck::Rigidbody>();
  _transform = &transform();
  const glm::vec3 p = _transform->position();
  DefaultPosition = {p.x, 0.0f, p.z};
}

void SoccerBall::StartCurve(const glm::vec3& xcurveGravity) {
  xCurveGravity = xcurveGravity;
  _isCurving = true;
}

void SoccerBall::FixedUpdate() {
  if (_isCurving && _rigidbody) _rigidbody->AddForce(_rigidbody->mass * xCurveGravity, ck::ForceMode::Force);
  if (_isReady) {
    const glm::vec3 p = _transform->position();
    if (glm::distance(glm::vec3(p.x, 0.0f, p.z), DefaultPosition) > ReadyRange) _isReady = false;
  }
}

void SoccerBall::OnCollisionEnter(const ck::Collision&) { _isCurving = false; }

void SoccerBall::Register(ck::ComponentRegistry& registry) {
  registry.Register<SoccerBall>("SoccerBall").Field("ReadyRange", &SoccerBall::ReadyRange);
}

}  // namespace curvekick
