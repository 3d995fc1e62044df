#include "engine/ui/Button.h"

namespace ck {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace ck
