/*
 * Draws a rectangle as one textured or plain quad, or as nine slices for rounded corners.
 * SetSprite marks the lookup stale, and Resolve fills the cached shape or picture, at once when a
 * graphics device exists and otherwise on the first Populate that needs it.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Textures.h"
#include "engine/ui/detail/QuadEmit.h"
#include "engine/ui/detail/Sprites.h"

namespace ck {

namespace {

// Nine slices of the disc texture: corners keep radius r whatever the rectangle's shape.
void EmitRounded(Draw2D& out, const glm::mat4& toScreen, const UiRect& rect, float radius, const Color& color,
                 const Texture* disc) {
  // Limited to half the shorter side so that opposite corners never overlap: a 100 by 60 rectangle
  // with radius 32 gets r = 30, columns at 0, 30, 70, 100 and rows at 0, 30, 30, 60. The middle
  // row is then empty and is skipped below.
  const float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  const float xs[4] = {rect.x, rect.x + r, rect.x + rect.width - r, rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + r, rect.y + rect.height - r, rect.y + rect.height};
  const float us[4] = {0.0f, 0.5f, 0.5f, 1.0f};
  const float vs[4] = {1.0f, 0.5f, 0.5f, 0.0f};  // texture rows run from the top
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      EmitQuad(out, toScreen, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j]},
               color, disc);
    }
}

}  // namespace

void Image::SetSprite(std::string name) {
  sprite_ = std::move(name);
  resolved_ = false;
  // Headless runs draw nothing: they never read the picture.
  if (GraphicsDevice::Current()) Resolve();
}

void Image::Resolve() const {
  shape_ = sprite_.empty() ? nullptr : Sprites::Shape(sprite_);
  // A generated shape wins over a picture file of the same name, which is then not looked up.
  picture_ = sprite_.empty() || shape_ ? nullptr : Textures::Get(sprite_);
  resolved_ = true;
}

void Image::Populate(const glm::mat4& toScreen, const UiRect& rect, Color color, Draw2D& out) const {
  if (rect.width <= 0 || rect.height <= 0) return;
  const Texture* texture = nullptr;
  if (!resolved_) Resolve();
  if (!sprite_.empty()) {
    texture = shape_;
    if (sprite_ == "RoundedRect" && texture) {
      EmitRounded(out, toScreen, rect, cornerRadius_, color, texture);
      return;
    }
    if (!texture) texture = picture_.get();  // a missing picture draws as plain colour
  }
  const float fill = std::clamp(fillAmount_, 0.0f, 1.0f);
  if (fill <= 0.0f) return;
  // Width and u shrink together, so the picture is cropped, not squeezed: fill 0.25 on a width of
  // 200 draws 50 units showing the left quarter.
  EmitQuad(out, toScreen, rect.min(), {rect.x + rect.width * fill, rect.y + rect.height}, {0.0f, 0.0f},
           {fill, 1.0f}, color, texture);
}

}  // namespace ck
