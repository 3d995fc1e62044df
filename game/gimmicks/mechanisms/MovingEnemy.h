#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// An obstacle that walks a fixed offset out and back for the whole stage, turning about at each end.
class MovingEnemy : public ck::Component {
 public:
  float Speed = 8.0f;                 // walking speed, units per second
  glm::vec3 MoveAmount{10.0f, 0, 0};  // the far end's offset from the start, parent's space
  float RotateDuration = 1.0f;        // seconds for each turn
  ck::Ease easeType = ck::Ease::Linear;
  ck::Sequence sequence;

  float _speed() const { return Speed; }
  /// Changes Speed only: the running walk keeps its timing.
  void _speed(float value) { Speed = value; }

  void Awake() override;

  static void Register(ck::ComponentRegistry& registry);
};

}  // namespace curvekick
