#pragma once

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

/// UI shortcuts (link ck_ui to use them). Each tween's target is the component it animates.
namespace ck::Tweens {

/// The graphic's colour (Image, Text) to `to`, all four channels.
inline Tween ColorTo(Graphic& graphic, const ck::Color& to, float duration) {
  Graphic* g = &graphic;
  return TweenManager::Current()
      .To([g] { return g->color(); }, [g](ck::Color c) { g->SetColor(c); }, to, duration)
      .SetTarget(graphic);
}

/// The graphic's alpha to `alpha`; red, green and blue are left as they are at each update.
inline Tween Fade(Graphic& graphic, float alpha, float duration) {
  Graphic* g = &graphic;
  return TweenManager::Current()
      .To([g] { return g->color().a; }, [g](float a) { g->SetAlpha(a); }, alpha, duration)
      .SetTarget(graphic);
}

/// The group's alpha to `alpha`.
inline Tween Fade(CanvasGroup& group, float alpha, float duration) {
  CanvasGroup* g = &group;
  return TweenManager::Current()
      .To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration)
      .SetTarget(group);
}

/// The element's anchored position to `to` (canvas units).
inline Tween AnchorPos(RectTransform& rect, const glm::vec2& to, float duration) {
  RectTransform* r = &rect;
  return TweenManager::Current()
      .To([r] { return r->anchoredPosition(); }, [r](glm::vec2 v) { r->SetAnchoredPosition(v); }, to,
          duration)
      .SetTarget(rect);
}

}  // namespace ck::Tweens
