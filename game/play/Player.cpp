#include "game/play/Player.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/flow/Strings.h"
#include "game/play/SoccerBall.h"

namespace curvekick {

void Player::Awake() {
  animator_ = GetComponentInChildren<ck::Animator>(true);
  FirstPosition = transform().position();
  FirstQuaternion = transform().rotation();
}

void Player::SetTrigger(std::string_view name) {
  if (animator_) animator_->SetTrigger(name);
}

void Player::StartKick(OnKickColliderEnter onKickColliderEnter_, OnKickComplete onKickComplete_) {
  SetTrigger(KICK);
  onKickColliderEnter.Remove(kickListener_);
  kickListener_ = onKickColliderEnter_ ? onKickColliderEnter.Add(std::move(onKickColliderEnter_)) : 0;
  isWaitingForBall = true;
  ck::Tweens::DelayedCall(
      *this, AfterKickWait,
      [this, onComplete = std::move(onKickComplete_)] {
        SetTrigger(REVERSEWALK);
        ck::Tween walk = ck::Tweens::Move(transform(), FirstPosition, WalkBackDuration);
        walk.SetEase(ck::Ease::Linear);
        if (onComplete) walk.OnComplete(onComplete);
        transform().SetRotation(FirstQuaternion);
        isWaitingForBall = false;
      },
      ck::Clock::Real);
}

void Player::OnLose() { SetTrigger(Strings::DEFEATED); }

void Player::OnTriggerEnter(ck::Collider& other) {
  ck::GameObject& o = other.gameObject();
  if (o.CompareTag(Strings::SOCCERBALL) && isWaitingForBall && o.GetComponent<SoccerBall>())
    onKickColliderEnter.Invoke();
}

void Player::Register(ck::ComponentRegistry& registry) {
  registry.Register<Player>("Player")
      .Field("AfterKickWait", &Player::AfterKickWait)
      .Field("WalkBackDuration", &Player::WalkBackDuration);
}

}  // namespace curvekick
