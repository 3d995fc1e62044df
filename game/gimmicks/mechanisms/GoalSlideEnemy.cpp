/*
 * Answers a goal entering the trigger with a tackle animation and a delayed shove. The trigger
 * only schedules the shove, so animation and push are matched by SlideInvokeTime alone.
 */
#include "game/gimmicks/mechanisms/GoalSlideEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/flow/Strings.h"
#include "game/gimmicks/mechanisms/SlidableGoal.h"

namespace curvekick {

void GoalSlideEnemy::Awake() { animator = GetComponent<ck::Animator>(); }

void GoalSlideEnemy::OnTriggerEnter(ck::Collider& other) {
  if (!other.gameObject().CompareTag(Strings::GOAL)) return;
  if (!slidableGoal)
    throw ck::MissingReferenceError("GoalSlideEnemy on " + gameObject().name() + " has no slidableGoal");
  // The animator is optional: without one the shove still follows.
  if (animator) animator->SetTrigger(SLIDE);
  ck::Tweens::DelayedCall(
      *this, SlideInvokeTime,
      [this] {
        // Checked again because the reference may have emptied during the delay; isLeft is also
        // read now, not at the trigger.
        if (slidableGoal) slidableGoal->Slide(isLeft);
      },
      ck::Clock::Real);
}

void GoalSlideEnemy::Register(ck::ComponentRegistry& registry) {
  registry.Register<GoalSlideEnemy>("GoalSlideEnemy")
      .Field("slidableGoal", &GoalSlideEnemy::slidableGoal)
      .Field("isLeft", &GoalSlideEnemy::isLeft)
      .Field("SlideInvokeTime", &GoalSlideEnemy::SlideInvokeTime);
}

}  // namespace curvekick
