/*
 * Describes the collider as a scaled sphere: a scale of (1, -3, 2) turns radius 0.5 into 1.5, and
 * a zero radius becomes 1e-4.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/ShapeDesc.h"

namespace ck {

void SphereCollider::Describe(detail::ShapeDesc& out, const glm::vec3& scale) const {
  out.kind = detail::ShapeDesc::Kind::Sphere;
  out.center = center * scale;
  const float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  out.radius = std::max(std::abs(radius) * s, 1e-4f);
}

}  // namespace ck
