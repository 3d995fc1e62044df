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

void Player::StartKick(OnKickColliderEnter _onKickColliderEnter, OnKickComplete _onKickComplete) {
  SetTrigger(KICK);
  onKickColliderEnter.Remove(kickListener_);
  kickListener_ = _onKickColliderEnter ? onKickColliderEnter.Add(std::move(_onKickColliderEnter)) : 0;
  isWaitingForBall = true;
  ck::Ref<Player> self(this);
  ck::Tweens::DelayedCall(
      AfterKickWait,
      [self, onComplete = std::move(_onKickComplete)] {
        Player* p = self.Get();
        if (!p) return;
        p->SetTrigger(REVERSEWALK);
        ck::Tween walk = ck::Tweens::Move(p->transform(), p->FirstPosition, p->WalkBackDuration);
        walk.SetEase(ck::Ease::Linear);
        if (onComplete) walk.OnComplete(onComplete);
        p->transform().SetRotation(p->FirstQuaternion);
        p->isWaitingForBall = false;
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
