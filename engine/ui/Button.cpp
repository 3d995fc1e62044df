/*
 * Pointer clicks and direct calls share Press, so both respect interactability.
 */
#include "engine/ui/Button.h"

namespace ck {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
  if (!IsInteractable()) return;
  onClick.Invoke();
  onAnyClick.Invoke(*this);
}

}  // namespace ck
