/*
 * Flips an on/off value on a tap and mirrors it into a graphic's enabled state.
 */
#include "engine/ui/Toggle.h"

namespace ck {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // Value and graphic change before the event, so listeners already read the new state.
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  RefreshGraphic();
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  RefreshGraphic();
}

void Toggle::Awake() {
  Selectable::Awake();
  RefreshGraphic();
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::RefreshGraphic() {
  if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

}  // namespace ck
