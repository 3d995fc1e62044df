#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// A goal that a tackling figure can shove sideways.
class SlidableGoal : public ck::Component {
 public:
  float Speed = 8.0f;                 // shove speed, units per second
  glm::vec3 MoveAmount{10.0f, 0, 0};  // the shove towards the right, parent's space
  ck::Ease easeType = ck::Ease::Linear;

  /// Shoves the goal once, by +MoveAmount when `isToRight`, by -MoveAmount otherwise.
  void Slide(bool isToRight);

  void Awake() override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  ck::Ref<ck::Transform> _transform;
};

}  // namespace curvekick
