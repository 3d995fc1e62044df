/*
 * Runs an endless three-leg vertical tween about the height the object has at creation, after
 * rejecting a speed or range that is not positive.
 */
#include "game/gimmicks/mechanisms/MovingGround.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/gimmicks/mechanisms/RequirePositive.h"

namespace curvekick {

void MovingGround::Awake() {
  _transform = &transform();
  RequirePositive(*this, "MovingGround", "Speed", Speed);
  RequirePositive(*this, "MovingGround", "MoveRangeY", MoveRangeY);
  const float R = MoveRangeY, S = Speed;
  // Going up R, down 2R and up R sums to zero, so a restarted loop joins on without a jump. With
  // MoveRangeY 1 and Speed 1 the legs last 1, 2 and 1 seconds.
  ck::Tweens::NewSequence()
      .Append(ck::Tweens::MoveY(*_transform, R, R / S).SetRelative().SetEase(easeType))
      .Append(ck::Tweens::MoveY(*_transform, -2 * R, 2 * R / S).SetRelative().SetEase(easeType))
      .Append(ck::Tweens::MoveY(*_transform, R, R / S).SetRelative().SetEase(easeType))
      .SetLoops(-1, ck::LoopType::Restart)
      .SetTarget(*this);
}

void MovingGround::Register(ck::ComponentRegistry& registry) {
  registry.Register<MovingGround>("MovingGround")
      .Field("Speed", &MovingGround::Speed)
      .Field("MoveRangeY", &MovingGround::MoveRangeY)
      .Field("easeType", &MovingGround::easeType);
}

}  // namespace curvekick
