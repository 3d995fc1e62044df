#include "game/gimmicks/mechanisms/SwitchEnemy.h"

#include <numeric>

#include "engine/animation/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/flow/Strings.h"
#include "game/gimmicks/mechanisms/Conveyor.h"
#include "game/play/Goal.h"

namespace curvekick {

float SwitchEnemy::GetInterval() const {
  if (i < 0 || i >= static_cast<int>(ChangeIntervalPattern.size()))
    throw ck::IndexOutOfRangeError("SwitchEnemy on " + gameObject().name() +
                                   ": ChangeIntervalPattern has no entry " + std::to_string(i));
  return ChangeIntervalPattern[static_cast<std::size_t>(i)];
}

void SwitchEnemy::AppendHop(float yaw, ck::Transform& from, ck::Transform& to, bool beltRight, float wait) {
  const ck::Ref<ck::Transform> lifted(from), pressed(to);
  sequence.Append(ck::Tweens::Rotate(*_transform, {0, yaw, 0}, TurnDuration).SetEase(easeType))
      .AppendCallback([this, lifted] {
        if (animator) animator->SetTrigger(Strings::JUMP);
        if (lifted)
          ck::Tweens::MoveY(*lifted, PushDepth, JumpDuration * 0.5f).SetRelative().SetEase(easeType);
      })
      .Append(ck::Tweens::Jump(*_transform, to.position(), JumpPower, 1, JumpDuration)
                  .SetEase(easeType)
                  .OnComplete([this, pressed, beltRight] {
                    conveyor->StartConveyor(beltRight);
                    if (pressed)
                      ck::Tweens::MoveY(*pressed, -PushDepth, PushDuration).SetRelative().SetEase(easeType);
                  }))
      .AppendInterval(wait)
      .AppendCallback([this] {
        ++i;
        if (i >= static_cast<int>(ChangeIntervalPattern.size())) i = 0;
      });
}

void SwitchEnemy::Awake() {
  RagdollableEnemy::Awake();
  if (!conveyor || !switches.LeftSwitch || !switches.RightSwitch || !goal)
    throw ck::MissingReferenceError("SwitchEnemy on " + gameObject().name() +
                                    " needs conveyor, switches.LeftSwitch, switches.RightSwitch and goal");
  goal->onClear.Add(*this, [this] { OnClear(); });
  _transform = &transform();
  DefaultYBuf = _transform->position().y;
  // It starts standing on the left switch, pressed at once.
  ck::Tweens::MoveY(*switches.LeftSwitch, -PushDepth, 0.0f).SetRelative().SetEase(easeType);

  // Each wait reads the entry the index stands at when it begins; the index moves one entry after each
  // wait, so wait k takes entry k mod n. The round is written out until the pattern comes round again
  // at a round's start (n rounds for an odd n, n / 2 for an even one) and repeats without end.
  const int n = static_cast<int>(ChangeIntervalPattern.size());
  const int rounds = n > 0 ? n / std::gcd(n, 2) : 1;
  i = 0;
  std::vector<float> waits;
  for (int k = 0; k < 2 * rounds; ++k) {
    waits.push_back(GetInterval());
    i = (i + 1) % n;
  }
  i = 0;
  sequence = ck::Tweens::NewSequence();
  for (int r = 0; r < rounds; ++r) {
    AppendHop(RightAngle, *switches.LeftSwitch, *switches.RightSwitch, true, waits[2 * r]);
    AppendHop(LeftAngle, *switches.RightSwitch, *switches.LeftSwitch, false, waits[2 * r + 1]);
  }
  sequence.SetLoops(-1, ck::LoopType::Restart).OnKill([this] { Ragdolled(); }).SetTarget(*this);
}

void SwitchEnemy::OnTriggerEnter(ck::Collider& other) {
  if (!other.gameObject().CompareTag(Strings::SOCCERBALL)) return;
  Ragdolled();
  sequence.Kill();  // its kill reaction makes the figure go limp a second time
}

void SwitchEnemy::OnClear() {
  ck::Tweens::MoveY(*_transform, DefaultYBuf, JumpDuration * 0.5f).SetEase(ck::Ease::InQuad);
  Ragdolled();
}

void SwitchEnemy::Register(ck::ComponentRegistry& registry) {
  registry.RegisterRecord<Switches>("Switches")
      .Field("LeftSwitch", &Switches::LeftSwitch)
      .Field("RightSwitch", &Switches::RightSwitch);
  registry.Register<SwitchEnemy>("SwitchEnemy")
      .Base<RagdollableEnemy>()
      .Field("conveyor", &SwitchEnemy::conveyor)
      .Field("switches", &SwitchEnemy::switches)
      .Field("ChangeIntervalPattern", &SwitchEnemy::ChangeIntervalPattern)
      .Field("TurnDuration", &SwitchEnemy::TurnDuration)
      .Field("JumpPower", &SwitchEnemy::JumpPower)
      .Field("JumpDuration", &SwitchEnemy::JumpDuration)
      .Field("PushDepth", &SwitchEnemy::PushDepth)
      .Field("PushDuration", &SwitchEnemy::PushDuration)
      .Field("easeType", &SwitchEnemy::easeType)
      .Field("goal", &SwitchEnemy::goal);
}

}  // namespace curvekick
