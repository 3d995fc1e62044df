/*
 * Watches the allowed and kicked counts as one pair and redraws the icon row when either changes.
 * Show rebuilds the icons only when their number changes; a kick merely switches "Full" children
 * on or off.
 */
#include "game/screens/BallsLeftView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/reactive/Watch.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/Variables.h"

namespace curvekick {

void BallsLeftView::Start() {
  ck::Watch(*this, [] {
    return std::make_pair(Variables::allowedBallCount, Variables::kickedBallCount);
  }).Subscribe([this](const std::pair<int, int>& counts) { Show(counts.first, counts.second); });
}

void BallsLeftView::Show(int allowed, int kicked) {
  // Zero means no row, and covers a stage with no positive limit as well as one at or above
  // ShowBelow.
  const int shown = allowed > 0 && allowed < ShowBelow ? allowed : 0;
  if (shown != iconCount()) {
    for (Icon& i : icons_)
      if (i.icon) ck::GameObject::Destroy(*i.icon);
    icons_.clear();
    for (int n = 0; n < shown; ++n) {
      ck::GameObject& o = ck::Instantiate(iconTemplate, &transform());
      o.SetName("Ball" + std::to_string(n + 1));
      // Centres the row on this object: three icons at a spacing of 96 sit at -96, 0 and 96, two
      // at -48 and 48.
      if (auto* rect = o.GetComponent<ck::RectTransform>())
        rect->SetAnchoredPosition({(static_cast<float>(n) - (shown - 1) * 0.5f) * Spacing, 0.0f});
      ck::Transform* full = o.transform().Find("Full");
      icons_.push_back(
          {ck::Ref<ck::GameObject>(o), full ? ck::Ref<ck::GameObject>(full->gameObject()) : nullptr});
    }
  }
  // With 3 allowed and 1 kicked, 2 stay full and the rightmost empties. The clamp keeps the count
  // at 0 when kicks exceed the icons shown, as they do whenever the row is hidden.
  full_ = std::clamp(shown - kicked, 0, shown);
  for (int n = 0; n < iconCount(); ++n)
    if (icons_[n].full) icons_[n].full->SetActive(n < full_);
}

void BallsLeftView::Register(ck::ComponentRegistry& registry) {
  registry.Register<BallsLeftView>("BallsLeftView")
      .Field("iconTemplate", &BallsLeftView::iconTemplate)
      .Field("Spacing", &BallsLeftView::Spacing)
      .Field("ShowBelow", &BallsLeftView::ShowBelow);
}

}  // namespace curvekick
