#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace ck {
class Animator;
class ComponentRegistry;
}  // namespace ck

namespace curvekick {

/// Two figures either side of the goal pushing it from both sides again and again: they step in while
/// the goal narrows to EndScaleX, then step back while it springs back, all in step.
class PushableGoalManager : public ck::Component {
 public:
  float Speed = 8.0f;        // pushing speed, units per second
  float MoveAmountX = 2.0f;  // how far each figure steps in, world units
  float EndScaleX = 0.3f;    // the goal's x scale when squeezed
  ck::Ease easeType = ck::Ease::Linear;
  ck::Ref<ck::Animator> LeftEnemyAnimator;   // required; its object is the one moved
  ck::Ref<ck::Animator> RightEnemyAnimator;  // required
  ck::Ref<ck::Transform> GoalTransform;      // required

  /// Starts the pushing (called once, at creation).
  void PushAnimation();

  void Awake() override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  ck::Ref<ck::Transform> _transform;
};

}  // namespace curvekick
