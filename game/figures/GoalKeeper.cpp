/*
 * Drives the keeper from two events and from collisions. Awake subscribes Catch to the player's
 * kick and OnClear to the goal's clear. Catch queues the run, turn, wait and celebration as one
 * tween sequence, and OnClear brings the keeper down to the height that Awake stored. Ball hits
 * are answered separately, whatever the keeper is doing.
 */
#include "game/figures/GoalKeeper.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/flow/Strings.h"
#include "game/play/Goal.h"
#include "game/play/Player.h"

namespace curvekick {

void GoalKeeper::Awake() {
  if (player) player->onKickColliderEnter.Add(*this, [this] { Catch(); });
  if (goal) goal->onClear.Add(*this, [this] { OnClear(); });
  animator = GetComponent<ck::Animator>();
  // Taken before any tween moves the keeper, so that OnClear has a ground height to return to.
  DefaultYBuf = transform().position().y;
}

void GoalKeeper::Catch() {
  // With the default limit of 1, a second kick is ignored.
  if (CatchCount >= MaxCatchCount) return;
  // Read before the run, because the catching spot may lie at another height; the callback later
  // puts the keeper back on this one.
  const float startY = transform().position().y;
  ++CatchCount;
  if (animator) animator->SetTrigger(Strings::CATCH);
  // Without a spot the catch animation still plays and the catch is used up, but the keeper stays
  // where it is.
  if (!LastOrbitTransform) return;
  const glm::vec3 spot = LastOrbitTransform->position();
  // Right means a larger world x. A spot level with the keeper or to its left leaves the bool as
  // it was.
  if (animator && spot.x - transform().position().x > 0.0f) animator->SetBool(ISRIGHT, true);
  // The ball's position is sampled at the kick, not when the turn starts, so the keeper faces
  // where the ball was.
  const glm::vec3 ball = SoccerBallRigidbody ? SoccerBallRigidbody->transform().position() : spot;
  ck::Transform& self = transform();
  // With the default durations the run ends at 1.0 s, the turn at 1.1 s and the wait at 2.1 s;
  // then the hops start and the last turn runs until 3.1 s.
  ck::Tweens::NewSequence()
      .SetTarget(self)
      .Append(ck::Tweens::Move(self, spot, MoveDuration).SetEase(ck::Ease::InOutQuad))
      .Append(ck::Tweens::LookAt(self, ball, TurnDuration))
      .AppendInterval(HappyWaitTime)
      .AppendCallback([this, startY] {
        if (animator) animator->SetTrigger(Strings::HAPPY);
        if (Cool) Cool->Play(true);
        const glm::vec3 p = transform().position();
        transform().SetPosition({p.x, startY, p.z});
        // The hop is its own tween, so its endless loop runs alongside the final turn instead of
        // holding up the sequence. A relative target of zero makes each hop land where it began.
        ck::Tweens::Jump(transform(), {0.0f, 0.0f, 0.0f}, JumpPower, 1, JumpDuration)
            .SetRelative()
            .SetLoops(-1);
      })
      .Append(ck::Tweens::Rotate(self, {0.0f, 0.0f, 0.0f}, HappyTurnDuration, ck::RotateMode::Fast));
}

void GoalKeeper::OnClear() {
  if (Cool) Cool->gameObject().SetActive(false);
  // Landing takes half a hop, 0.25 s by default, speeding up on the way like a fall.
  ck::Tweens::MoveY(transform(), DefaultYBuf, JumpDuration * 0.5f).SetEase(ck::Ease::InQuad);
  if (animator) animator->SetTrigger(Strings::DEFEATED);
}

void GoalKeeper::OnCollisionEnter(const ck::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(Strings::SOCCERBALL)) return;
  // The ball that hit, whichever ball of the stage it is; its velocity as it came in, before the contact's
  // step bounced it (the keeper's own motion aside).
  ck::Rigidbody* ball = collision.rigidbody ? collision.rigidbody : SoccerBallRigidbody.Get();
  if (ball) ball->SetVelocity(-collision.relativeVelocity);
}

void GoalKeeper::Register(ck::ComponentRegistry& registry) {
  registry.Register<GoalKeeper>("GoalKeeper")
      .Field("LastOrbitTransform", &GoalKeeper::LastOrbitTransform)
      .Field("player", &GoalKeeper::player)
      .Field("SoccerBallRigidbody", &GoalKeeper::SoccerBallRigidbody)
      .Field("MoveDuration", &GoalKeeper::MoveDuration)
      .Field("TurnDuration", &GoalKeeper::TurnDuration)
      .Field("MaxCatchCount", &GoalKeeper::MaxCatchCount)
      .Field("JumpPower", &GoalKeeper::JumpPower)
      .Field("JumpDuration", &GoalKeeper::JumpDuration)
      .Field("goal", &GoalKeeper::goal)
      .Field("Cool", &GoalKeeper::Cool);
}

}  // namespace curvekick
