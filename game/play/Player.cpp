#include "game/play/Player.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/flow/Strings.h"
#include "game/flow/Variables.h"
#include "game/play/Goal.h"
#include "game/play/SoccerBall.h"

namespace curvekick {

void Player::Awake() {
  _animator = GetComponentInChildren<ck::Animator>(true);
  FirstPosition = transform().position();
  FirstQuaternion = transform().rotation();
}

void Player::Start() {
  // A goal is the kicker's too: it celebrates while the clear screen comes in.
  for (Goal* goal : ck::Engine::Current().world().FindObjectsOfType<Goal>())
    goal->onClear.Add(*this, [this] { SetTrigger(Strings::CELEBRATE); });
}

void Player::SetTrigger(std::string_view name) {
  if (_animator) _animator->SetTrigger(name);
}

void Player::StartKick(OnKickColliderEnter onColliderEnter, OnKickComplete onComplete) {
  SetTrigger(KICK);
  onKickColliderEnter.Remove(kickListener_);
  kickListener_ = onColliderEnter ? onKickColliderEnter.Add(std::move(onColliderEnter)) : 0;
  isWaitingForBall = true;
  ck::Tweens::DelayedCall(
      *this, AfterKickWait,
      [this, onComplete = std::move(onComplete)] {
        SetTrigger(REVERSEWALK);
        ck::Tween walk = ck::Tweens::Move(transform(), FirstPosition, WalkBackDuration);
        walk.SetEase(ck::Ease::Linear);
        if (onComplete) walk.OnComplete(onComplete);
        transform().SetRotation(FirstQuaternion);
        isWaitingForBall = false;
      },
      ck::Clock::Real)
      // The end of a stage stops every tween: the window closes with the walk back it cancels.
      .OnKill([this] { isWaitingForBall = false; });
}

void Player::OnLose() { SetTrigger(Strings::DEFEATED); }

void Player::OnTriggerEnter(ck::Collider& other) {
  ck::GameObject& o = other.gameObject();
  // Once the stage is cleared or lost the kicker takes no ball, whatever kick it was still in.
  if (Variables::screenState != ScreenState::Game) return;
  if (o.CompareTag(Strings::SOCCERBALL) && isWaitingForBall && o.GetComponent<SoccerBall>())
    onKickColliderEnter.Invoke();
}

void Player::Register(ck::ComponentRegistry& registry) {
  registry.Register<Player>("Player")
      .Field("AfterKickWait", &Player::AfterKickWait)
      .Field("WalkBackDuration", &Player::WalkBackDuration);
}

}  // namespace curvekick
