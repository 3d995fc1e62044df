/*
 * Answers scale and nesting questions from the live components and screen size on each call,
 * caching nothing.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace ck {

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1.0f;
  return scaler->ScaleFactorFor(ScreenSize());
}

glm::vec2 Canvas::ScreenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

bool Canvas::isRootCanvas() const {
  // Starts at the parent, so the canvas does not count itself; a disabled ancestor canvas still
  // counts.
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

}  // namespace ck
