/*
 * Flies a reward coin: it grows from nothing, moves to the target, plays its sound, then vanishes
 * and reports back. OnStart must run before Anim, because it stores the rect and the start
 * position that each flight uses; a scale of zero is the hidden state between flights.
 */
#include "game/screens/CoinGetAnim.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/services/SoundManager.h"

namespace curvekick {

void CoinGetAnim::OnStart() {
  rectTransform = &ck::RectTransform::Of(gameObject());
  transform().SetLocalScale(glm::vec3(0.0f));
  const glm::vec2 at = rectTransform->anchoredPosition();
  startPos = {at.x, at.y, 0.0f};
}

void CoinGetAnim::Anim(std::function<void()> OnComplete) {
  // Read once as the flight is built, so a target that moves afterwards is not followed.
  const glm::vec2 target = targetRT->anchoredPosition();
  ck::Tweens::NewSequence()
      .OnStart([this] {
        // The previous flight left the coin at the target, so it goes back first.
        rectTransform->SetAnchoredPosition({startPos.x, startPos.y});
      })
      .Append(ck::Tweens::Scale(transform(), kFullScale, kGrowSeconds))
      .Append(ck::Tweens::LocalMove(transform(), {target.x, target.y, 0.0f}, kFlySeconds))
      .AppendCallback([this] {
        if (const auto& sound = SoundManager::i()) sound->PlayOneShot(coinSound);
      })
      // Runs when the coin lands, and also when a stage load stops the flight: the award is never lost.
      .OnKill([this, done = std::move(OnComplete)] {
        // The coin is hidden before the callback runs, so a callback that starts another flight
        // finds it already reset.
        transform().SetLocalScale(glm::vec3(0.0f));
        if (done) done();
      })
      .SetTarget(*this);
}

void CoinGetAnim::Register(ck::ComponentRegistry& registry) {
  registry.Register<CoinGetAnim>("CoinGetAnim")
      .Field("targetRT", &CoinGetAnim::targetRT)
      .Field("coinSound", &CoinGetAnim::coinSound);
}

}  // namespace curvekick
