/*
 * Burns a fuse down and then sets off its bomb. Awake turns the child transforms into a list of
 * world points, draws them as a line and starts a coroutine that moves the flame from the last
 * point to point 0. The coroutine then raises onExplodeStart, whose listener runs Explode to swap
 * the bomb for its effect and throw the goal. The points are read once, so moving the children
 * later does not move the fuse.
 */
#include "game/gimmicks/hazards/Fuse.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/play/Goal.h"

namespace curvekick {

namespace {

// Two points are the same when closer than 0.00001: a lerp at t = 1 lands on its end only up to rounding.
bool SamePoint(const glm::vec3& a, const glm::vec3& b) {
  // Compares squared lengths to avoid a square root: 0.00001 squared is 1e-10.
  const glm::vec3 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

}  // namespace

void Fuse::Awake() {
  // May come back empty; Explode checks it before use.
  goal = explodableGoal->gameObject().GetComponent<Goal>();
  Hinges.clear();
  lineRenderer = GetComponent<ck::LineRenderer>();
  for (ck::Transform* child : transform().children()) {
    Hinges.push_back(child->position());
    if (auto* marker = child->gameObject().GetComponent<ck::MeshRenderer>()) marker->SetEnabled(false);
  }
  pointsCount = static_cast<int>(Hinges.size());
  lineRenderer->useWorldSpace = true;
  lineRenderer->SetPositions(Hinges);
  // Added before the coroutine starts, because with fewer than two hinges the burn loop is skipped
  // and the event is raised without waiting for a frame.
  onExplodeStart.Add(*this, [this] { Explode(); });
  StartCoroutine(FuseAnimation());
}

ck::Coroutine Fuse::FuseAnimation() {
  // Five hinges and 5 seconds give 1 second per segment; there are four segments between them, so
  // the flame arrives after about 4 seconds.
  const float segmentDuration = pointsCount > 0 ? animationDuration / static_cast<float>(pointsCount) : 0.0f;
  for (int i = pointsCount - 1; i > 0; --i) {
    const double startTime = ck::Time::Now();  // scaled: the flame stands still at a time scale of 0
    const glm::vec3 startPosition = Hinges[i];
    const glm::vec3 endPosition = Hinges[i - 1];
    glm::vec3 pos = startPosition;
    // Two hinges at the same place skip this loop, so such a segment takes no frame.
    while (!SamePoint(pos, endPosition)) {
      // With no burn time each segment burns through in one frame.
      const float t =
          segmentDuration > 0.0f
              ? std::clamp(static_cast<float>((ck::Time::Now() - startTime) / segmentDuration), 0.0f, 1.0f)
              : 1.0f;
      pos = startPosition + (endPosition - startPosition) * t;
      Fire->SetPosition(pos);
      // The burnt part collapses onto the flame, so the line shortens from its far end.
      for (int k = i; k < pointsCount; ++k) lineRenderer->SetPosition(k, pos);
      co_await ck::NextFrame();
    }
  }
  onExplodeStart.Invoke();
}

void Fuse::Explode() {
  BombMesh->SetEnabled(false);
  ExplodeObject->SetActive(true);
  ck::Rigidbody& body = *explodableGoal;
  // The body must stop being kinematic before the impulses below, since a kinematic body does not
  // respond to forces.
  body.isKinematic = false;
  body.useGravity = true;
  const glm::vec3 forward{0.0f, 0.0f, 1.0f}, up{0.0f, 1.0f, 0.0f}, left{-1.0f, 0.0f, 0.0f};
  // The directions are world axes and their sum is not normalised: a power of 5 gives the impulse
  // (0, 5, 5), about 7.07 long.
  body.AddForce((forward + up) * ExplodePower, ck::ForceMode::Impulse);
  body.AddTorque(left * ExplodePower, ck::ForceMode::Impulse);
  Fire->gameObject().SetActive(false);
  if (!goal)
    throw ck::MissingReferenceError("Fuse \"" + gameObject().name() + "\": the explodable goal's object \"" +
                                    explodableGoal->gameObject().name() + "\" carries no Goal");
  goal->SetIsGoalable(false);
  sphereCollider->SetEnabled(false);
}

void Fuse::Register(ck::ComponentRegistry& registry) {
  registry.Register<Fuse>("Fuse")
      .Field("animationDuration", &Fuse::animationDuration)
      .Field("ExplodeObject", &Fuse::ExplodeObject)
      .Field("explodableGoal", &Fuse::explodableGoal)
      .Field("Fire", &Fuse::Fire)
      .Field("BombMesh", &Fuse::BombMesh)
      .Field("ExplodePower", &Fuse::ExplodePower)
      .Field("sphereCollider", &Fuse::sphereCollider);
}

}  // namespace curvekick
