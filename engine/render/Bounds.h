#pragma once

#include <glm/glm.hpp>

namespace ck {

/// An axis-aligned box given by its centre and half-size, in world units.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  // half the size on each axis, never negative

  glm::vec3 size() const { return extents * 2.0f; }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }

  /// The box spanning two corners given in any order.
  static Bounds FromMinMax(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 lo = glm::min(a, b), hi = glm::max(a, b);
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
  }
  /// Grows the box to hold `p`.
  void Encapsulate(const glm::vec3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
  void Encapsulate(const Bounds& b) {
    *this = FromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max()));
  }
  bool Contains(const glm::vec3& p) const {
    return glm::all(glm::lessThanEqual(glm::abs(p - center), extents));
  }
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace ck
