/*
 * Shakes a net panel's drawn child when a tagged ball hits it, scaling the shake with impact speed
 * and starting each one from the rest position stored in Awake.
 */
#include "game/play/NetShake.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/flow/Strings.h"

namespace curvekick {

void NetShake::Awake() {
  if (visual) restPosition_ = visual->localPosition();
}

void NetShake::OnCollisionEnter(const ck::Collision& collision) {
  if (!visual || !collision.gameObject || !collision.gameObject->CompareTag(Strings::SOCCERBALL)) return;
  const float speed = glm::length(collision.relativeVelocity);
  if (speed < MinSpeed) return;
  // With the defaults, 10 m/s gives 0.12, and from 12.5 m/s upwards the cap of 0.15 holds.
  const float strength = std::min(MaxStrength, speed * StrengthPerSpeed);
  // Mostly along the ball's path, a little across it, so the panel bellies where the ball pushes.
  const glm::vec3 along = glm::abs(collision.relativeVelocity / speed);
  // A hit during a shake would otherwise start from a displaced panel, so the old tween is killed
  // before the position is restored.
  ck::Tweens::Kill(*visual);
  visual->SetLocalPosition(restPosition_);
  ck::Tweens::ShakePosition(*visual, Duration,
                            ck::ShakeDesc{.strength = strength * (along + 0.25f), .vibrato = 14});
}

void NetShake::Register(ck::ComponentRegistry& registry) {
  registry.Register<NetShake>("NetShake")
      .Field("visual", &NetShake::visual)
      .Field("MinSpeed", &NetShake::MinSpeed)
      .Field("StrengthPerSpeed", &NetShake::StrengthPerSpeed)
      .Field("MaxStrength", &NetShake::MaxStrength)
      .Field("Duration", &NetShake::Duration);
}

}  // namespace curvekick
