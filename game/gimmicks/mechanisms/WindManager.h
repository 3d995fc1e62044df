#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"

namespace ck {
class ComponentRegistry;
class TrailRenderer;
}  // namespace ck

namespace curvekick {

/// A stage's visible wind: streaks with trails flying again and again between the manager and a second
/// anchor, each on its own random offset and launched after its own random wait. It only shows the
/// wind's direction; it pushes nothing.
class WindManager : public ck::Component {
 public:
  float Speed = 1.0f;               // world units per second along a streak's path
  float WindRandomness = 0.0f;      // half-width of the random offset on each axis, world units
  float WindTimeRandomness = 0.0f;  // upper bound of the wait before each streak is launched, seconds
  ck::Ref<ck::Transform> EndPositionObject;  // the second anchor; never moved here
  ck::Ease easeType = ck::Ease::Linear;
  int NumberOfWinds = 10;
  ck::Template WindTemplate;  // one object carrying a trail renderer

  /// Every active transform of the hierarchy (the manager included), collected once the streaks exist.
  std::vector<ck::Ref<ck::Transform>> ChildTransforms;
  /// Every active trail renderer of the hierarchy, collected at the same moment.
  std::vector<ck::Ref<ck::TrailRenderer>> trailRenderers;
  /// False: streaks fly from the manager to EndPositionObject; true: back.
  bool isInverse = false;

  /// Sets the direction and relaunches every streak (even when the direction is unchanged); a
  /// relaunch still under way is abandoned.
  void isinverse(bool value);

  void Awake() override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  ck::Coroutine StartWind();
  ck::Coroutine StopWind();
  /// Neither the manager nor the end anchor: a streak.
  bool IsStreak(const ck::Transform& t) const;

  ck::Ref<ck::Transform> _transform;
  ck::CoroutineHandle startRoutine_;
};

}  // namespace curvekick
