#pragma once

#include "engine/physics/Collider.h"

namespace ck {

/// A sphere of `radius` around `center`; scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  std::string_view TypeName() const override { return "SphereCollider"; }
  float radius = 0.5f;

 protected:
  void Describe(detail::ShapeDesc& out, const glm::vec3& scale) const override;
};

}  // namespace ck
