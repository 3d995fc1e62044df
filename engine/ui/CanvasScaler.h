#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace ck {

class ComponentRegistry;

/// Scales a canvas with the screen size: a layout authored at referenceResolution keeps its proportions.
/// The scale factor blends the width ratio and the height ratio logarithmically:
///   scale = exp(lerp(ln(screenW / refW), ln(screenH / refH), matchWidthOrHeight))
/// matchWidthOrHeight 0 follows the width (the default: on a portrait phone the full reference width is
/// always visible and taller screens get extra height), 1 follows the height, 0.5 splits the difference.
class CanvasScaler : public Component {
 public:
  static constexpr glm::vec2 kDefaultReferenceResolution{1242.0f, 2208.0f};

  std::string_view TypeName() const override { return "CanvasScaler"; }

  glm::vec2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(glm::vec2 r) { referenceResolution_ = r; }
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float m) { matchWidthOrHeight_ = m; }

  /// Screen pixels per canvas unit on a screen of `screen` pixels.
  float ScaleFactorFor(glm::vec2 screen) const;

 private:
  friend void RegisterUiComponents(ComponentRegistry& registry);
  glm::vec2 referenceResolution_ = kDefaultReferenceResolution;
  float matchWidthOrHeight_ = 0.0f;
};

}  // namespace ck
