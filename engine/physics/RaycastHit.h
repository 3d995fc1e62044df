#pragma once

#include <glm/glm.hpp>

namespace ck {

class Collider;
class Rigidbody;

/// The nearest collider a ray met.
struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's body, nullptr for a static collider
  glm::vec3 point{0.0f};           // world
  glm::vec3 normal{0.0f};          // unit, world; the surface normal at the point
  float distance = 0.0f;           // metres from the ray's origin
};

}  // namespace ck
