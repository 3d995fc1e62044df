/*
 * Reads the point objects under PathParent once, places the row, and gives each object a straight
 * approach tween whose completion starts an endless closed lap. The first point becomes
 * StartPosition and leaves Paths, so the lap tween is given only the remaining points and begins
 * where the approach ended. Speed sets the approach time only.
 */
#include "game/gimmicks/mechanisms/RawMovingObjectsManager.h"

#include <glm/geometric.hpp>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/gimmicks/mechanisms/RequirePositive.h"

namespace curvekick {

void RawMovingObjectsManager::Awake() {
  if (!PathParent)
    throw ck::MissingReferenceError("RawMovingObjectsManager on " + gameObject().name() +
                                    " has no PathParent");
  RequirePositive(*this, "RawMovingObjectsManager", "Speed", Speed);
  Paths.clear();
  PathParent->gameObject().Walk(false, [&](const ck::GameObject& o) {
    // The walk visits PathParent as well, and it is not a track point.
    if (&o.transform() != PathParent.Get()) Paths.push_back(o.transform().position());
    return true;
  });
  if (Paths.empty())
    throw ck::MissingReferenceError("RawMovingObjectsManager on " + gameObject().name() +
                                    ": PathParent has no point objects");
  // The row must be set before MoveObjectsAlongPath, which measures each approach from the
  // object's current position.
  SetDefaultPosition();
  StartPosition = Paths.front();
  Paths.erase(Paths.begin());
  MoveObjectsAlongPath(CalculateDistance());
}

// Each x builds on the neighbour already placed: a first object at x 2 with an interval of 1 gives
// 2, 3, 4. An empty entry breaks the chain, so the object after it keeps its place.
void RawMovingObjectsManager::SetDefaultPosition() {
  for (std::size_t k = 1; k < MovingObjects.size(); ++k) {
    if (!MovingObjects[k] || !MovingObjects[k - 1]) continue;
    ck::Transform& t = *MovingObjects[k];
    const glm::vec3 p = t.position();
    t.SetPosition({MovingObjects[k - 1]->position().x + RawIntervalDistance, p.y, p.z});
  }
}

// Runs after the first point has left Paths, so legs touching StartPosition are not in the sum:
// remaining legs of 3 and 4 give a lap of 7 seconds.
float RawMovingObjectsManager::CalculateDistance() const {
  float sum = 0.0f;
  for (std::size_t k = 1; k < Paths.size(); ++k) sum += glm::distance(Paths[k - 1], Paths[k]);
  return sum;
}

void RawMovingObjectsManager::MoveObjectsAlongPath(float duration) {
  ck::PathDesc lap;
  lap.type = ck::PathType::CatmullRom;
  lap.resolution = 10;
  lap.closed = true;
  lap.lookAhead = 0.05f;
  lap.up = {0, 1, 0};
  for (const ck::Ref<ck::Transform>& object : MovingObjects) {
    if (!object) continue;
    ck::Transform* t = object.Get();
    // The lap's tween belongs to the object's transform, as the approach does: it only runs while
    // the object is alive.
    ck::Tweens::Move(*t, StartPosition, glm::distance(t->position(), StartPosition) / Speed)
        .SetEase(easeType)
        .OnComplete([t, paths = Paths, duration, lap, ease = easeType] {
          ck::Tweens::Path(*t, paths, duration, lap).SetEase(ease).SetLoops(-1, ck::LoopType::Restart);
        });
  }
}

void RawMovingObjectsManager::Register(ck::ComponentRegistry& registry) {
  registry.Register<RawMovingObjectsManager>("RawMovingObjectsManager")
      .Field("PathParent", &RawMovingObjectsManager::PathParent)
      .Field("MovingObjects", &RawMovingObjectsManager::MovingObjects)
      .Field("Speed", &RawMovingObjectsManager::Speed)
      .Field("easeType", &RawMovingObjectsManager::easeType)
      .Field("RawIntervalDistance", &RawMovingObjectsManager::RawIntervalDistance);
}

}  // namespace curvekick
