/*
 * Turns the capsule's fields and the object's scale into a shape description.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/ShapeDesc.h"

namespace ck {

void CapsuleCollider::Describe(detail::ShapeDesc& out, const glm::vec3& scale) const {
  out.kind = detail::ShapeDesc::Kind::Capsule;
  out.center = center * scale;
  out.axis = std::clamp(direction, 0, 2);
  const int a = out.axis;
  const float across = std::max(std::abs(scale[(a + 1) % 3]), std::abs(scale[(a + 2) % 3]));
  out.radius = std::max(std::abs(radius) * across, 1e-4f);
  // Height 2 and radius 0.5 at scale 1 give 1 - 0.5 = 0.5; anything shorter than both caps gives
  // 0.
  out.halfHeight = std::max(std::abs(height * scale[a]) * 0.5f - out.radius, 0.0f);
}

}  // namespace ck
