#pragma once

#include "engine/physics/Collider.h"

namespace ck {

/// A capsule around `center` along local axis `direction` (0 = x, 1 = y, 2 = z); `height` is the full
/// length including both caps (never less than twice the radius).
class CapsuleCollider : public Collider {
 public:
  std::string_view TypeName() const override { return "CapsuleCollider"; }
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

 protected:
  void Describe(detail::ShapeDesc& out, const glm::vec3& scale) const override;
};

}  // namespace ck
