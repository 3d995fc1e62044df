#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ck {
class ComponentRegistry;
class RectTransform;
}  // namespace ck

namespace curvekick {

/// The coin that flies to the coin counter when a login bonus is taken: it grows at its start position,
/// flies to targetRT and vanishes; the award runs when it lands, 1 s after it appeared. The coin and its
/// target share a parent with centred anchors, so the target's anchored position is where the coin lands.
class CoinGetAnim : public ck::Component {
 public:
  ck::Ref<ck::RectTransform> targetRT;       ///< where the coin lands; scene-set
  int coinSound = 4;                         ///< sound list index played as the coin lands
  ck::Ref<ck::RectTransform> rectTransform;  ///< the coin's own, taken in OnStart
  glm::vec3 startPos{0.0f};                  ///< the coin's anchored position at OnStart (z = 0)

  /// Grows this long, then flies this long (seconds, game time).
  static constexpr float kGrowSeconds = 0.5f, kFlySeconds = 0.5f;
  /// The coin's scale at full size.
  static constexpr float kFullScale = 1.8f;

  /// Takes the rectangle and the start position and hides the coin (scale zero).
  void OnStart();
  /// Plays one flight; `OnComplete` runs when the coin has landed.
  void Anim(std::function<void()> OnComplete);

  static void Register(ck::ComponentRegistry& registry);
};

}  // namespace curvekick
