#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace ck {

/// The scene's sun: one directional light with a soft sky/ground (hemisphere) ambient and shadows.
/// With no light in the scene the renderer uses these defaults.
class Light : public Component {
 public:
  /// Its kind: the world keeps every Light in a registry, and GetComponent finds it without a cast.
  static constexpr Kind kKind = kLight;
  using KindClass = Light;
  Light() { AddKind(kKind); }
  std::string_view TypeName() const override { return "Light"; }

  /// The way the light travels, in world space (need not be unit length).
  glm::vec3 direction{-0.35f, -1.0f, 0.45f};
  Color color{1.0f, 0.97f, 0.92f, 1.0f};
  float intensity = 0.85f;
  /// Ambient from above and from below, blended by each surface's facing.
  Color ambientSky{0.62f, 0.68f, 0.78f, 1.0f};
  Color ambientGround{0.42f, 0.40f, 0.36f, 1.0f};
  /// 0: no shadows; 1: shadowed surfaces get only the ambient light.
  float shadowStrength = 0.6f;

  /// The first active, enabled light, or nullptr.
  static Light* main();
};

}  // namespace ck
