/*
 * Gathers a UI element's screen bounds, label and interactable state into one snapshot without
 * changing the element.
 */
#include "engine/ui/UiQuery.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/UiLayout.h"

namespace ck {

std::optional<UiElementInfo> UiQuery::Describe(const GameObject& object) {
  std::optional<UiFrame> frame = UiLayout::FrameOf(object);
  if (!frame) return std::nullopt;
  UiElementInfo info;
  info.rect = UiLayout::ScreenBounds(UiLayout::ScreenCorners(*frame));

  const Selectable* widget = object.GetComponent<Selectable>();
  const Text* text = object.GetComponent<Text>();
  if (!text && widget) text = object.GetComponentInChildren<Text>();
  // Left unset when no Text is found, which callers can tell from a Text whose string is empty.
  if (text) info.text = text->text();
  if (widget) info.interactable = widget->IsInteractable();
  return info;
}

}  // namespace ck
