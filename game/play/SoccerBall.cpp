#include "game/play/SoccerBall.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"

namespace curvekick {

void SoccerBall::Awake() {
  rigidbody_ = GetComponent<ck::Rigidbody>();
  transform_ = &transform();
  const glm::vec3 p = transform_->position();
  DefaultPosition = {p.x, 0.0f, p.z};
}

void SoccerBall::StartCurve(const glm::vec3& xcurveGravity) {
  xCurveGravity = xcurveGravity;
  isCurving_ = true;
}

void SoccerBall::FixedUpdate() {
  if (isCurving_ && rigidbody_) rigidbody_->AddForce(rigidbody_->mass * xCurveGravity, ck::ForceMode::Force);
  if (isReady_) {
    const glm::vec3 p = transform_->position();
    if (glm::distance(glm::vec3(p.x, 0.0f, p.z), DefaultPosition) > ReadyRange) isReady_ = false;
  }
}

void SoccerBall::OnCollisionEnter(const ck::Collision&) { isCurving_ = false; }

void SoccerBall::Register(ck::ComponentRegistry& registry) {
  registry.Register<SoccerBall>("SoccerBall").Field("ReadyRange", &SoccerBall::ReadyRange);
}

}  // namespace curvekick
