#pragma once

#include <glm/glm.hpp>

namespace ck::detail {

/// A collider's shape in its object's frame, scale applied (what Bullet is built from).
struct ShapeDesc {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  glm::vec3 center{0.0f};       // scaled offset in the object's rotated frame
  glm::vec3 halfExtents{0.5f};  // box
  float radius = 0.5f;          // sphere, capsule
  float halfHeight = 0.0f;      // capsule: half the length of the straight part
  int axis = 1;                 // capsule

  float Volume() const;
  friend bool operator==(const ShapeDesc&, const ShapeDesc&) = default;
};

}  // namespace ck::detail
