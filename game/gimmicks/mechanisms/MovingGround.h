#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// A platform bobbing up and down about its starting height at one vertical speed on every leg.
class MovingGround : public ck::Component {
 public:
  float Speed = 1.0f;       // vertical speed, units per second
  float MoveRangeY = 1.0f;  // amplitude, world units
  ck::Ease easeType = ck::Ease::InOutSine;

  void Awake() override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  ck::Ref<ck::Transform> _transform;
};

}  // namespace curvekick
