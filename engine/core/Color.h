#pragma once

#include <glm/glm.hpp>

namespace ck {

/// Linear RGBA colour, each channel in [0, 1]. Scene files write it as [r, g, b, a], [r, g, b] or
/// "#RRGGBB[AA]".
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  glm::vec4 vec() const { return {r, g, b, a}; }
  static Color From(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
  friend bool operator==(const Color&, const Color&) = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace ck
