#include "game/screens/CoinCountView.h"

#include <string>

#include "engine/reactive/Watch.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/flow/SaveData.h"

namespace curvekick {

void CoinCountView::OnStart() {
  ck::Watch(*this, [] { return SaveData::i().coinCount; }).Subscribe([this](const std::int32_t&) {
    CountUpAnim();
  });
  ck::Watch(*this, [this] { return coinCount; }).Subscribe([this](const std::int32_t& shown) {
    if (coinCountText) coinCountText->SetText(std::to_string(shown));
  });
}

void CoinCountView::CountUpAnim() {
  ck::Tweens::To(
      *this, [this] { return static_cast<int>(coinCount); }, [this](int v) { coinCount = v; },
      static_cast<int>(SaveData::i().coinCount), kRollSeconds)
      // A stage load stops every tween: a roll cut short shows the total at once rather than stopping
      // halfway.
      .OnKill([this] { coinCount = SaveData::i().coinCount; });
}

void CoinCountView::Register(ck::ComponentRegistry& registry) {
  registry.Register<CoinCountView>("CoinCountView").Field("coinCountText", &CoinCountView::coinCountText);
}

}  // namespace curvekick
