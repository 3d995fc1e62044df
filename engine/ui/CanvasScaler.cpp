/*
 * Blends in log space so opposite ratios cancel: 2 and 0.5 at match 0.5 give 1, where a plain
 * average gives 1.25.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace ck {

float CanvasScaler::ScaleFactorFor(glm::vec2 screen) const {
  // The logarithms below need positive ratios.
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 || screen.y <= 0)
    return 1.0f;
  const float match = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
  const float logWidth = std::log(screen.x / referenceResolution_.x);
  const float logHeight = std::log(screen.y / referenceResolution_.y);
  return std::exp(logWidth + (logHeight - logWidth) * match);
}

}  // namespace ck
