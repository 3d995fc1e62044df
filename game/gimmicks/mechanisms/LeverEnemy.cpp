#include "game/gimmicks/mechanisms/LeverEnemy.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/flow/Strings.h"
#include "game/gimmicks/mechanisms/Conveyor.h"

namespace curvekick {

float LeverEnemy::PatternWait(int index) const {
  return index >= 0 && index < static_cast<int>(ChangePattern.size()) ? ChangePattern[index] : 0.0f;
}

void LeverEnemy::Advance() {
  ++i;
  if (i >= static_cast<int>(ChangePattern.size())) i = 0;
}

void LeverEnemy::Move(const std::string& trigger, float byX, float moveSeconds, float leverZ, bool beltRight,
                      bool beltBeforeIdle) {
  if (animator) animator->SetTrigger(trigger);
  auto ended = [this, beltRight, beltBeforeIdle] {
    if (beltBeforeIdle) conveyor->StartConveyor(beltRight);
    if (animator) animator->SetTrigger(Strings::IDLE);
    if (!beltBeforeIdle) conveyor->StartConveyor(beltRight);
    Advance();
  };
  ck::Tweens::MoveX(*_transform, byX, moveSeconds)
      .SetRelative()
      .SetEase(easeType)
      .OnComplete(ended)
      .SetTarget(*this);
  ck::Tweens::Rotate(*LeverTransform, {0, 0, leverZ}, MoveDuration).SetEase(easeType);
}

void LeverEnemy::Awake() {
  animator = GetComponent<ck::Animator>();
  _transform = &transform();
  if (!conveyor || !LeverTransform)
    throw ck::MissingReferenceError("LeverEnemy on " + gameObject().name() +
                                    " needs conveyor and LeverTransform");
  if (LeverSpeed == 0.0f)
    throw std::invalid_argument("LeverEnemy on " + gameObject().name() + ": LeverSpeed is 0");
  MoveAmountX = LeverHeight * std::tan(LeverAngle * 3.1415927f / 180.0f);
  MoveDuration = LeverAngle / LeverSpeed;
  i = 0;
  const float D = MoveDuration;

  // A wait takes the entry at the index reached when it begins. The index moves at fixed points of the
  // timeline (each move's end; a move that ends as a wait begins counts for the next wait), so the
  // waits are known now: repetition r begins its first wait at index 3r and its second at 3r + 1.
  // The timeline is written out until those indexes come round again, and that repeats without end.
  const int n = static_cast<int>(ChangePattern.size());
  const int repetitions = n > 0 ? n / std::gcd(n, 3) : 1;
  sequence = ck::Tweens::NewSequence();
  for (int r = 0; r < repetitions; ++r) {
    const int first = n > 0 ? (3 * r) % n : 0;
    const int second = n > 0 ? (3 * r + 1) % n : 0;
    sequence
        .AppendCallback([this] { Move(Strings::PULL, -MoveAmountX, MoveDuration, LeverAngle, false, true); })
        .AppendInterval(D)
        .AppendInterval(PatternWait(first))
        .AppendCallback(
            [this] { Move(Strings::PUSH, 2 * MoveAmountX, 2 * MoveDuration, -LeverAngle, true, false); })
        .AppendInterval(D)
        .AppendInterval(PatternWait(second))
        .AppendCallback([this] { Move(Strings::PULL, -MoveAmountX, MoveDuration, LeverAngle, false, false); })
        .AppendInterval(D);
  }
  sequence.SetLoops(-1, ck::LoopType::Restart).SetTarget(*this);
}

void LeverEnemy::Register(ck::ComponentRegistry& registry) {
  registry.Register<LeverEnemy>("LeverEnemy")
      .Field("conveyor", &LeverEnemy::conveyor)
      .Field("LeverTransform", &LeverEnemy::LeverTransform)
      .Field("ChangePattern", &LeverEnemy::ChangePattern)
      .Field("LeverAngle", &LeverEnemy::LeverAngle)
      .Field("LeverHeight", &LeverEnemy::LeverHeight)
      .Field("LeverSpeed", &LeverEnemy::LeverSpeed)
      .Field("easeType", &LeverEnemy::easeType);
}

}  // namespace curvekick
