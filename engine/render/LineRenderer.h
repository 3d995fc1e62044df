#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/RenderComponent.h"

namespace ck {

class ComponentRegistry;

/// A flat ribbon through a list of points, turned to face the camera, unlit.
class LineRenderer : public RenderComponent {
 public:
  /// Its kind: the world keeps every LineRenderer in a registry, and GetComponent finds it without a cast.
  static constexpr Kind kKind = kLineRenderer;
  using KindClass = LineRenderer;
  LineRenderer() { AddKind(kKind); }
  std::string_view TypeName() const override { return "LineRenderer"; }

  float width = 0.1f;  // world units
  Color color = Color::White();
  /// Points are world positions; when false they are in the object's own space.
  bool useWorldSpace = true;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  /// Grows (new points at the origin) or shrinks the list.
  void SetPositionCount(int count);
  /// Throws IndexOutOfRangeError for a bad index.
  void SetPosition(int index, const glm::vec3& position);
  glm::vec3 GetPosition(int index) const;
  void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
  const std::vector<glm::vec3>& positions() const { return positions_; }
  /// The points in world space.
  std::vector<glm::vec3> WorldPositions() const;

  Bounds bounds() const override;

 private:
  friend void RegisterRenderComponents(ComponentRegistry&);
  std::vector<glm::vec3> positions_;
};

}  // namespace ck
