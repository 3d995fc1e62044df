/*
 * Writes the box's scaled centre and half extents; abs keeps extents non-negative under a
 * mirroring scale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/detail/ShapeDesc.h"

namespace ck {

void BoxCollider::Describe(detail::ShapeDesc& out, const glm::vec3& scale) const {
  out.kind = detail::ShapeDesc::Kind::Box;
  out.center = center * scale;
  out.halfExtents = glm::abs(size * scale) * 0.5f;
}

}  // namespace ck
