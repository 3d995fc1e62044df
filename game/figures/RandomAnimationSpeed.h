#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ck {
class Animator;
class ComponentRegistry;
}  // namespace ck

namespace curvekick {

/// Gives the animation controller on its object a random playback speed at creation, so that a crowd
/// of figures does not move in step.
class RandomAnimationSpeed : public ck::Component {
 public:
  float SpeedMin = 0.9f;           ///< lowest playback speed
  float SpeedMax = 1.1f;           ///< highest playback speed
  ck::Ref<ck::Animator> animator;  ///< on the same object; at creation

  void Awake() override;

  static void Register(ck::ComponentRegistry& registry);
};

}  // namespace curvekick
