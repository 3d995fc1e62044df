/*
 * Drives a keeper through tweens on its own transform: Start launches the run and the delayed
 * slide, CatchBall replaces them with endless hops, and KnockedAway ends the hops and sends the
 * figure along Path. The trigger and collision callbacks choose the transition by tag. A ball is
 * caught only while isAlive is true and isCatched is false, and the knock-out happens once. Awake
 * must come first, since it records the height and the flight points that later steps use.
 */
#include "game/figures/WrongGoalKeeper.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/flow/Strings.h"

namespace curvekick {

void WrongGoalKeeper::Awake() {
  RagdollableEnemy::Awake();
  // Taken before a run or hop moves the keeper, so Defeated can bring it back to this height.
  DefaultYBuf = transform().position().y;
  _transform = &transform();
  Path.clear();
  if (OrbitParent)
    OrbitParent->gameObject().Walk(false, [&](const ck::GameObject& o) {
      // The keeper may itself stand under OrbitParent; its own position must not become a flight
      // point.
      if (&o.transform() != _transform.Get()) Path.push_back(o.transform().position());
      return true;
    });
}

void WrongGoalKeeper::Start() { WrongCatch(); }

void WrongGoalKeeper::WrongCatch() {
  if (animator) animator->SetBool(Strings::ISRUNNING, true);
  if (!SoccerBallRigid) return;
  const glm::vec3 ball = SoccerBallRigid->transform().position();
  ck::Transform& self = transform();
  // The target keeps the keeper's own height: a ball at (3, 0.2, 10) and a keeper at y 0 give (3,
  // 0, 10).
  ck::Tweens::Move(self, {ball.x, self.position().y, ball.z}, MoveDuration).SetEase(easeType).OnPlay([this] {
    // Owned by the transform like the run, so that a catch stops the slide too.
    ck::Tweens::DelayedCall(
        transform(), SlidingDelay,
        [this] {
          if (animator) {
            animator->SetBool(Strings::ISRUNNING, false);
            animator->SetTrigger(Strings::CATCH);
          }
          ck::Tweens::Rotate(transform(), SlidingRotation, TurnDuration).SetEase(easeType);
        },
        ck::Clock::Real);
  });
}

void WrongGoalKeeper::OnTriggerEnter(ck::Collider& other) {
  const ck::GameObject& o = other.gameObject();
  if (o.CompareTag(Strings::PLAYER)) {
    KnockedAway();
    return;
  }
  if (!o.CompareTag(Strings::SOCCERBALL) || !isAlive || isCatched) return;
  CatchBall();
}

void WrongGoalKeeper::OnCollisionEnter(const ck::Collision& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag(Strings::PLAYER)) KnockedAway();
}

void WrongGoalKeeper::CatchBall() {
  isCatched = true;
  // While kinematic, the ball is not moved by gravity or contacts and can ride with the head.
  if (SoccerBallRigid) SoccerBallRigid->isKinematic = true;
  if (animator) animator->SetTrigger(Strings::HAPPY);
  if (Cool) {
    Cool->gameObject().SetActive(true);
    Cool->Play(true);
  }
  if (SoccerBallRigid && HeadTransform) {
    ck::Transform& ball = SoccerBallRigid->transform();
    _ballParent = ball.parent();
    ball.SetParent(HeadTransform.Get(), true);
    ball.SetPosition(HeadTransform->position() + BallPositionDelta);
  }
  // Ends the run, the pending slide call and a slide turn in progress, which would otherwise pull
  // against the hops.
  ck::Tweens::Kill(transform());
  // Indices into JumpPattern, which needs at least four entries because at() throws past the end.
  // Each index occurs twice, so one pass adds up to twice the sum of entries 0 to 3; at 0.5 s a
  // hop, it lasts 4 s.
  static constexpr int kHops[] = {0, 1, 2, 3, 2, 3, 0, 1};
  ck::Sequence hops = ck::Tweens::NewSequence();
  hops.SetTarget(transform());
  for (int k : kHops)
    hops.Append(ck::Tweens::LocalJump(transform(), JumpPattern.at(k), JumpPower, 1, JumpDuration)
                    .SetRelative()
                    .SetEase(ck::Ease::Linear));
  hops.SetLoops(-1, ck::LoopType::Restart);
  jumpSequence = hops;
}

void WrongGoalKeeper::Defeated() {
  isCatched = false;
  if (Cool) Cool->gameObject().SetActive(false);
  ck::Tweens::MoveY(transform(), DefaultYBuf, JumpDuration * 0.5f).SetEase(ck::Ease::InQuad);
  isAlive = false;
}

void WrongGoalKeeper::KnockedAway() {
  // The kick trigger meets the standing body and the catching trigger in one step: once is enough.
  if (!isAlive) return;
  Ragdolled();
  if (SoccerBallRigid) {
    SoccerBallRigid->isKinematic = false;
    // Let go for real: a body left under the head would be carried along the flight below, through
    // the ground where the flight comes down.
    if (isCatched && HeadTransform && SoccerBallRigid->transform().parent() == HeadTransform.Get())
      SoccerBallRigid->transform().SetParent(_ballParent.Get(), true);
  }
  // Only now, because it clears isCatched, which the release of the ball above still reads.
  Defeated();
  // Kills the sequence alone; killing all tweens of the transform would also end the drop Defeated
  // has just started.
  jumpSequence.Kill();
  if (!Path.empty()) ck::Tweens::Path(transform(), Path, KickDuration).SetEase(ck::Ease::Linear);
}

void WrongGoalKeeper::Register(ck::ComponentRegistry& registry) {
  registry.Register<WrongGoalKeeper>("WrongGoalKeeper")
      .Base<RagdollableEnemy>()
      .Field("SoccerBallRigid", &WrongGoalKeeper::SoccerBallRigid)
      .Field("HeadTransform", &WrongGoalKeeper::HeadTransform)
      .Field("BallPositionDelta", &WrongGoalKeeper::BallPositionDelta)
      .Field("SlidingRotation", &WrongGoalKeeper::SlidingRotation)
      .Field("MoveDuration", &WrongGoalKeeper::MoveDuration)
      .Field("SlidingDelay", &WrongGoalKeeper::SlidingDelay)
      .Field("TurnDuration", &WrongGoalKeeper::TurnDuration)
      .Field("JumpPower", &WrongGoalKeeper::JumpPower)
      .Field("JumpDuration", &WrongGoalKeeper::JumpDuration)
      .Field("KickDuration", &WrongGoalKeeper::KickDuration)
      .Field("Cool", &WrongGoalKeeper::Cool)
      .Field("easeType", &WrongGoalKeeper::easeType)
      .Field("JumpPattern", &WrongGoalKeeper::JumpPattern)
      .Field("OrbitParent", &WrongGoalKeeper::OrbitParent);
}

}  // namespace curvekick
