#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/TweenTypes.h"
#include "engine/tween/detail/TweenBody.h"

namespace ck {
class Transform;
}

namespace ck::detail {

/// Shakes a position through a row of random offsets drawn at the start, ending where it began.
class ShakeBody final : public TweenBody {
 public:
  ShakeBody(Transform* t, float duration, const ShakeDesc& desc, std::uint32_t seed);
  void Capture(bool relative) override;
  void Apply(float eased, float linear) override;

 private:
  float Random01();

  Transform* t_;
  float duration_;
  ShakeDesc desc_;
  std::uint32_t state_;
  glm::vec3 start_{0};
  std::vector<glm::vec3> offsets_;  // knot offsets: 0 first and last
};

}  // namespace ck::detail
