#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace ck {

class ComponentRegistry;

/// A coloured rectangle, optionally showing a sprite. The sprite is a generated shape by name:
/// "" (a plain rectangle), "RoundedRect" (corners of cornerRadius canvas units, kept round however the
/// rectangle is stretched), "Circle" (a disc filling the rectangle), "Ring", "Triangle" (pointing up),
/// or any other name: the texture assets/textures/<name>.png, stretched over the rectangle.
class Image : public Graphic {
 public:
  std::string_view TypeName() const override { return "Image"; }

  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string name) { sprite_ = std::move(name); }
  float cornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float r) { cornerRadius_ = r; }
  /// Part shown from the left, 0 to 1 (1 shows all; a horizontal fill).
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = f; }

  void Populate(const glm::mat4& localToScreen, const UiRect& rect, Color color, Draw2D& out) const override;

 private:
  friend void RegisterUiComponents(ComponentRegistry& registry);
  std::string sprite_;
  float cornerRadius_ = 32.0f;  // canvas units, "RoundedRect" only
  float fillAmount_ = 1.0f;
};

}  // namespace ck
