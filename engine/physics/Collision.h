#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace ck {

class Collider;
class GameObject;
class Rigidbody;

/// One point where two colliders touch, seen from the object receiving the callback.
struct ContactPoint {
  glm::vec3 point{0.0f};    // world position, midway between the two surfaces
  glm::vec3 normal{0.0f};   // unit, world; points from the other collider towards this one
  float separation = 0.0f;  // metres; negative while the two overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

/// A contact reported to OnCollisionEnter / OnCollisionStay, describing the other side.
/// Valid only during the callback; keep a Ref to anything needed later.
struct Collision {
  GameObject* gameObject = nullptr;  // the other collider's object
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the other collider's body, nullptr for a static collider
  std::vector<ContactPoint> contacts;
  glm::vec3 relativeVelocity{0.0f};  // other body's velocity minus this body's, before the step (m/s)
};

}  // namespace ck
