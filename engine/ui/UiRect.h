#pragma once

#include <glm/glm.hpp>

namespace ck {

/// Axis-aligned rectangle: x, y is the bottom-left corner. Units are those of the caller (pixels for
/// screen rectangles, canvas units for local ones).
struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;

  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// Edges included.
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace ck
