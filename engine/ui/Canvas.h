#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace ck {

class ComponentRegistry;

/// A screen-space canvas: its object's subtree is drawn over the 3D view, in hierarchy order (later
/// siblings on top). Canvases draw in ascending sortOrder, equal orders in creation order; the highest
/// sortOrder is also the first to be hit by the pointer. A canvas under another canvas is drawn as part
/// of the outer one. A disabled canvas is neither drawn nor hit.
class Canvas : public Component {
 public:
  /// Its kind: the world keeps every Canvas in a registry, and GetComponent finds it without a cast.
  static constexpr Kind kKind = kCanvas;
  using KindClass = Canvas;
  Canvas() { AddKind(kKind); }
  std::string_view TypeName() const override { return "Canvas"; }

  int sortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) { sortOrder_ = order; }

  /// Screen pixels per canvas unit (from a CanvasScaler on the same object, else 1).
  float scaleFactor() const;
  /// The screen size in pixels the canvas covers.
  static glm::vec2 ScreenSize();
  /// True when no ancestor carries a canvas.
  bool isRootCanvas() const;

 private:
  friend void RegisterUiComponents(ComponentRegistry& registry);
  int sortOrder_ = 0;
};

}  // namespace ck
