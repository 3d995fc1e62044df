#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ck {
class Animator;
class ComponentRegistry;
}  // namespace ck

namespace curvekick {

class SlidableGoal;

/// A figure beside the goal: every time the goal enters its trigger it plays a sliding tackle and,
/// SlideInvokeTime seconds of real time later, shoves the goal away from its side.
class GoalSlideEnemy : public ck::Component {
 public:
  static inline const std::string SLIDE = "Slide";  ///< animation trigger of the tackle

  ck::Ref<ck::Animator> animator;      // its own, taken at creation
  ck::Ref<SlidableGoal> slidableGoal;  // required
  bool isLeft = false;                 // standing on the goal's left: shoves it towards +MoveAmount
  float SlideInvokeTime = 0.8f;        // seconds of real time from the tackle to the shove

  void Awake() override;
  void OnTriggerEnter(ck::Collider& other) override;

  static void Register(ck::ComponentRegistry& registry);
};

}  // namespace curvekick
