#pragma once

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace ck {

class ComponentRegistry;
class Draw2D;

/// Base of everything drawn on a canvas (Image, Text). The drawn colour is color * tint * the canvas
/// groups' alpha; the tint belongs to a button or toggle that targets the graphic, so colour and alpha
/// fades of the game never fight the pressed look. A graphic that is a raycast target catches the pointer
/// inside its rectangle, whatever its alpha.
class Graphic : public Component {
 public:
  /// Its kind: the world keeps every Graphic in a registry, and GetComponent finds it without a cast.
  static constexpr Kind kKind = kGraphic;
  using KindClass = Graphic;
  Graphic() { AddKind(kKind); }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  /// Changes the alpha only, keeping red, green and blue.
  void SetAlpha(float a) { color_.a = a; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }
  /// Multiplier set by a Selectable that targets this graphic.
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }

  /// Records this graphic's quads. `localToScreen` maps local units (pivot at the origin) to pixels,
  /// `rect` is the rectangle in local units, `color` the final colour (tint and group alpha applied).
  virtual void Populate(const glm::mat4& localToScreen, const UiRect& rect, Color color,
                        Draw2D& out) const = 0;

 protected:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;

 private:
  friend void RegisterUiComponents(ComponentRegistry& registry);
};

}  // namespace ck
