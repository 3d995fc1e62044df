#pragma once

#include <limits>
#include <optional>

#include <glm/glm.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace ck {

/// Static facade over the running engine's PhysicsWorld (created on first use).
class Physics {
 public:
  /// The physics world of Engine::Current(), added to it on first use.
  static PhysicsWorld& World();

  static glm::vec3 gravity() { return World().gravity(); }
  static void SetGravity(const glm::vec3& g) { World().SetGravity(g); }

  /// The nearest collider along the ray (for taps on 3D objects); std::nullopt when nothing is hit.
  static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance = std::numeric_limits<float>::infinity(),
                                           bool hitTriggers = true) {
    return World().Raycast(origin, direction, maxDistance, hitTriggers);
  }

  /// See PhysicsWorld::IgnoreCollision.
  static void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true) {
    World().IgnoreCollision(a, b, ignore);
  }
};

}  // namespace ck
