#include "engine/ui/UiQuery.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/UiLayout.h"

namespace ck {

std::optional<UiElementInfo> UiQuery::Describe(const GameObject& object) {
  std::optional<UiFrame> frame = UiLayout::FrameOf(object);
  if (!frame) return std::nullopt;
  UiElementInfo info;
  const UiRect& r = frame->rect;
  const std::array<glm::vec2, 4> local = {glm::vec2(r.x, r.y), glm::vec2(r.x, r.y + r.height),
                                          glm::vec2(r.x + r.width, r.y + r.height),
                                          glm::vec2(r.x + r.width, r.y)};
  glm::vec2 lo(0.0f), hi(0.0f);
  for (std::size_t i = 0; i < local.size(); ++i) {
    const glm::vec2 p(frame->toScreen * glm::vec4(local[i], 0.0f, 1.0f));
    lo = i == 0 ? p : glm::min(lo, p);
    hi = i == 0 ? p : glm::max(hi, p);
  }
  info.rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};

  const Selectable* widget = object.GetComponent<Selectable>();
  const Text* text = object.GetComponent<Text>();
  if (!text && widget) text = object.GetComponentInChildren<Text>();
  if (text) info.text = text->text();
  if (widget) info.interactable = widget->IsInteractable();
  return info;
}

}  // namespace ck
