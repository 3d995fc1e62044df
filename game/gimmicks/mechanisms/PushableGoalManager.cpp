/*
 * Builds three endless tween sequences at creation, one for each figure and one for the goal's
 * width. All their legs share one duration, worked out from the figures' step and speed, which
 * keeps squeeze and step together. The animators only get a trigger here; the sideways movement
 * comes from the tweens on their transforms.
 */
#include "game/gimmicks/mechanisms/PushableGoalManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/flow/Strings.h"
#include "game/gimmicks/mechanisms/RequirePositive.h"

namespace curvekick {

void PushableGoalManager::Awake() {
  _transform = &transform();
  PushAnimation();
}

void PushableGoalManager::PushAnimation() {
  // Checked before anything starts, since all three references are dereferenced below.
  if (!LeftEnemyAnimator || !RightEnemyAnimator || !GoalTransform)
    throw ck::MissingReferenceError("PushableGoalManager on " + gameObject().name() +
                                    " needs LeftEnemyAnimator, RightEnemyAnimator and GoalTransform");
  LeftEnemyAnimator->SetTrigger(Strings::PUSH);
  RightEnemyAnimator->SetTrigger(Strings::PUSH);
  RequirePositive(*this, "PushableGoalManager", "Speed", Speed);
  // At the defaults 2 / 8 gives 0.25 s a leg, so a push and return take 0.5 s.
  const float T = MoveAmountX / Speed;
  auto stepInAndBack = [&](ck::Transform& figure, float in) {
    ck::Tweens::NewSequence()
        .Append(ck::Tweens::MoveX(figure, in, T).SetRelative().SetEase(easeType))
        .Append(ck::Tweens::MoveX(figure, -in, T).SetRelative().SetEase(easeType))
        .SetLoops(-1, ck::LoopType::Restart)
        .SetTarget(figure);
  };
  stepInAndBack(LeftEnemyAnimator->transform(), MoveAmountX);
  stepInAndBack(RightEnemyAnimator->transform(), -MoveAmountX);
  // These scale targets are absolute, unlike the relative steps above: x goes to EndScaleX and
  // then to 1, whatever scale the goal was authored with.
  ck::Tweens::NewSequence()
      .Append(ck::Tweens::ScaleX(*GoalTransform, EndScaleX, T).SetEase(easeType))
      .Append(ck::Tweens::ScaleX(*GoalTransform, 1.0f, T).SetEase(easeType))
      .SetLoops(-1, ck::LoopType::Restart)
      .SetTarget(*GoalTransform);
}

void PushableGoalManager::Register(ck::ComponentRegistry& registry) {
  registry.Register<PushableGoalManager>("PushableGoalManager")
      .Field("Speed", &PushableGoalManager::Speed)
      .Field("MoveAmountX", &PushableGoalManager::MoveAmountX)
      .Field("EndScaleX", &PushableGoalManager::EndScaleX)
      .Field("easeType", &PushableGoalManager::easeType)
      .Field("LeftEnemyAnimator", &PushableGoalManager::LeftEnemyAnimator)
      .Field("RightEnemyAnimator", &PushableGoalManager::RightEnemyAnimator)
      .Field("GoalTransform", &PushableGoalManager::GoalTransform);
}

}  // namespace curvekick
