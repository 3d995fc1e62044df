/*
 * Computes a collider shape's volume in closed form, reading the size fields that its kind uses.
 */
#include "engine/physics/detail/ShapeDesc.h"

#include <glm/gtc/constants.hpp>

namespace ck::detail {

float ShapeDesc::Volume() const {
  const float pi = glm::pi<float>();
  switch (kind) {
    case Kind::Sphere:
      return 4.0f / 3.0f * pi * radius * radius * radius;
    case Kind::Capsule:
      // The straight cylinder plus two half-sphere caps, which together make one sphere.
      return pi * radius * radius * (2 * halfHeight + 4.0f / 3.0f * radius);
    case Kind::Box:
      break;
  }
  return 8 * halfExtents.x * halfExtents.y * halfExtents.z;
}

}  // namespace ck::detail
