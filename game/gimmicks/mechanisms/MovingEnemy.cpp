#include "game/gimmicks/mechanisms/MovingEnemy.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/gimmicks/mechanisms/RequirePositive.h"

namespace curvekick {

void MovingEnemy::Awake() {
  RequirePositive(*this, "MovingEnemy", "Speed", Speed);
  const float T = glm::length(MoveAmount) / Speed;
  // Walking out along +x (or straight up or in depth) it faces 180 first, then back to 0.
  const bool outward = MoveAmount.x >= 0;
  const glm::vec3 faceOut(0, outward ? 180.0f : 0.0f, 0);
  const glm::vec3 faceBack(0, outward ? 0.0f : 180.0f, 0);
  ck::Transform& t = transform();
  // Each loop rewinds to the facing it started with, so it starts facing the way the loop ends: walking
  // out along -x it would otherwise snap from 180 back to 0 at the start of every loop.
  t.SetEulerAngles(faceBack);
  sequence = ck::Tweens::NewSequence();
  sequence.Append(ck::Tweens::LocalMove(t, MoveAmount, T).SetRelative().SetEase(easeType))
      .Append(ck::Tweens::Rotate(t, faceOut, RotateDuration).SetEase(easeType))
      .Append(ck::Tweens::LocalMove(t, -MoveAmount, T).SetRelative().SetEase(easeType))
      .Append(ck::Tweens::Rotate(t, faceBack, RotateDuration).SetEase(easeType))
      .SetLoops(-1, ck::LoopType::Restart)
      .SetTarget(*this);
}

void MovingEnemy::Register(ck::ComponentRegistry& registry) {
  registry.Register<MovingEnemy>("MovingEnemy")
      .Field("Speed", &MovingEnemy::Speed)
      .Field("MoveAmount", &MovingEnemy::MoveAmount)
      .Field("RotateDuration", &MovingEnemy::RotateDuration)
      .Field("easeType", &MovingEnemy::easeType);
}

}  // namespace curvekick
