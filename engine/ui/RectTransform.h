#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace ck {

class ComponentRegistry;
class Canvas;

/// The rectangle of a UI element, laid out inside its parent's rectangle. Sits next to the object's
/// Transform, whose local rotation and scale apply about the pivot.
///
/// Layout, in the parent's units (canvas units) with the parent's pivot at the origin:
///   size      = parent size * (anchorMax - anchorMin) + sizeDelta
///   pivot at  = parent min + parent size * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
/// The pivot's place is mirrored into the Transform's local position (x, y), so moving the local position
/// (a tween, say) moves the anchored position by the same amount and the other way round; at the first
/// layout the anchored position wins. A root canvas's rectangle is the whole screen divided by its scale
/// factor, its pivot at the screen's centre.
class RectTransform : public Component {
 public:
  std::string_view TypeName() const override { return "RectTransform"; }

  /// The object's RectTransform, added with default values when it has none.
  static RectTransform& Of(GameObject& object);

  glm::vec2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(glm::vec2 v) { anchorMin_ = v; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(glm::vec2 v) { anchorMax_ = v; }
  glm::vec2 pivot() const { return pivot_; }
  void SetPivot(glm::vec2 v) { pivot_ = v; }
  /// The pivot's offset from the anchor reference point, canvas units.
  glm::vec2 anchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 v);
  /// Size added to the anchors' span, canvas units (the plain size when both anchors coincide).
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(glm::vec2 v) { sizeDelta_ = v; }

  /// The rectangle in its own units, relative to its pivot (x, y = -pivot * size).
  UiRect rect() const;
  /// Corners on screen in pixels, origin bottom-left: bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec2, 4> ScreenCorners() const;
  /// The on-screen bounding rectangle in pixels, origin bottom-left (exact when nothing is rotated).
  UiRect ScreenRect() const;
  /// True when the pixel lies inside the (possibly rotated or scaled) rectangle on screen.
  bool ContainsScreenPoint(glm::vec2 pixel) const;
  /// Maps a pixel to this element's local units (pivot at the origin).
  glm::vec2 ScreenToLocal(glm::vec2 pixel) const;

  /// Maps own local units to screen pixels (x, y; z and w unused), through every parent up to the canvas.
  glm::mat4 LocalToScreenMatrix() const;
  /// The root canvas it is drawn in, or nullptr when it is not under a canvas.
  Canvas* rootCanvas() const;

 private:
  friend void RegisterUiComponents(ComponentRegistry& registry);
  friend class UiLayout;
  // Re-derives the anchored position from the Transform when something else moved it, then writes the
  // pivot's place back; `parentRect` is the parent's rect().
  void Sync(const UiRect& parentRect) const;
  glm::vec2 AnchorReference(const UiRect& parentRect) const;
  UiRect RectIn(const UiRect& parentRect) const;
  UiRect ParentRect() const;

  glm::vec2 anchorMin_{0.5f, 0.5f};
  glm::vec2 anchorMax_{0.5f, 0.5f};
  glm::vec2 pivot_{0.5f, 0.5f};
  mutable glm::vec2 anchoredPosition_{0.0f};
  glm::vec2 sizeDelta_{100.0f, 100.0f};
  mutable glm::vec2 lastWritten_{0.0f};  // the local position Sync last wrote
  mutable bool synced_ = false;
};

}  // namespace ck
