/*
 * Builds a row of random offsets once, then only interpolates along it. Capture must run before
 * Apply: it reads the start position and fills the offsets from the seeded generator, and Apply
 * maps progress onto that row and writes the position.
 */
#include "engine/tween/detail/ShakeBody.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace ck::detail {

// The xorshift state must not be 0, as shifts and xors would keep it there; seed 0 becomes 1.
ShakeBody::ShakeBody(Transform* t, float duration, const ShakeDesc& desc, std::uint32_t seed)
    : t_(t), duration_(duration), desc_(desc), state_(seed ? seed : 1u) {}

float ShakeBody::Random01() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void ShakeBody::Capture(bool) {
  start_ = t_->position();
  // At least two segments, so one knot between the zero ends can move. Vibrato 10 over 0.5 s gives
  // 5 segments and 6 offsets.
  const int shakes =
      std::max(2, static_cast<int>(std::lround(static_cast<float>(desc_.vibrato) * duration_)));
  offsets_.assign(static_cast<std::size_t>(shakes) + 1, glm::vec3(0));
  constexpr float kDegToRad = 3.14159265f / 180.0f;
  // First direction anywhere; each next one is the opposite of the last, turned by up to `randomness`.
  glm::vec3 dir = glm::normalize(glm::vec3(Random01() - 0.5f, Random01() - 0.5f, Random01() - 0.5f) +
                                 glm::vec3(1e-4f, 0, 0));
  for (int i = 1; i < shakes; ++i) {
    if (i > 1) {
      glm::vec3 axis = glm::vec3(Random01() - 0.5f, Random01() - 0.5f, Random01() - 0.5f);
      // Perpendicular to dir, so a turn about it swings by the full angle.
      axis -= dir * glm::dot(axis, dir);
      if (glm::length(axis) < 1e-5f) axis = glm::abs(dir.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
      const float angle = (Random01() * 2 - 1) * desc_.randomness * kDegToRad;
      dir = glm::angleAxis(angle, glm::normalize(axis)) * -dir;
    }
    const float fade = desc_.fadeOut ? static_cast<float>(shakes - i) / static_cast<float>(shakes) : 1.0f;
    offsets_[static_cast<std::size_t>(i)] = dir * desc_.strength * fade;
  }
}

void ShakeBody::Apply(float eased, float) {
  const int knots = static_cast<int>(offsets_.size()) - 1;
  const float x = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(knots);
  // At progress 1, x equals knots; k steps back one and f becomes 1, which keeps k + 1 in range.
  const int k = std::min(static_cast<int>(x), knots - 1);
  const float f = x - static_cast<float>(k);
  glm::vec3 p = start_ + offsets_[static_cast<std::size_t>(k)] +
                (offsets_[static_cast<std::size_t>(k) + 1] - offsets_[static_cast<std::size_t>(k)]) * f;
  if (desc_.snapping) p = glm::round(p);
  t_->SetPosition(p);
}

}  // namespace ck::detail
