#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace ck {

class ComponentRegistry;
class Texture;

/// A coloured rectangle, optionally showing a sprite. The sprite is a generated shape by name:
/// "" (a plain rectangle), "RoundedRect" (corners of cornerRadius canvas units, kept round however the
/// rectangle is stretched), "Circle" (a disc filling the rectangle), "Ring", "Triangle" (pointing up),
/// or any other name: the texture assets/textures/<name>.png, stretched over the rectangle.
class Image : public Graphic {
 public:
  std::string_view TypeName() const override { return "Image"; }

  const std::string& sprite() const { return sprite_; }
  /// Sets the sprite. While a graphics device is open its picture is found at once (a scene load reads
  /// it with the file, so the first frame that draws it reads no file); without one, when first drawn.
  void SetSprite(std::string name);
  float cornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float r) { cornerRadius_ = r; }
  /// Part shown from the left, 0 to 1 (1 shows all; a horizontal fill).
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = f; }

  void Populate(const glm::mat4& localToScreen, const UiRect& rect, Color color, Draw2D& out) const override;

 private:
  friend void RegisterUiComponents(ComponentRegistry& registry);
  std::string sprite_;
  void Resolve() const;

  mutable bool resolved_ = true;              // shape_ and picture_ match sprite_
  mutable const Texture* shape_ = nullptr;    // a generated shape, when the sprite names one
  mutable std::shared_ptr<Texture> picture_;  // otherwise the picture file, or null when there is none
  float cornerRadius_ = 32.0f;                // canvas units, "RoundedRect" only
  float fillAmount_ = 1.0f;
};

}  // namespace ck
