#pragma once

#include "engine/physics/Collider.h"

namespace ck {

/// A box of `size` around `center`.
class BoxCollider : public Collider {
 public:
  std::string_view TypeName() const override { return "BoxCollider"; }
  glm::vec3 size{1.0f};  // full edge lengths, local units

 protected:
  void Describe(detail::ShapeDesc& out, const glm::vec3& scale) const override;
};

}  // namespace ck
