/*
 * Holds a widget's press and interactable state and, through RefreshTint, turns it into one of
 * three tints on the target graphic.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace ck {

void Selectable::SetInteractable(bool v) {
  interactable_ = v;
  if (!v) pressed_ = false;
  RefreshTint();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::EffectOn(gameObject()).interactable;
}

void Selectable::Awake() {
  if (!targetGraphic_) targetGraphic_ = gameObject().GetComponent<Graphic>();
  RefreshTint();
}

// Repeated on each update because a canvas group can change IsInteractable without telling this
// widget.
void Selectable::Update() { RefreshTint(); }

void Selectable::OnDisable() {
  pressed_ = false;
  RefreshTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  // A release counts even when not interactable, so a press cannot outlast it.
  pressed_ = false;
  RefreshTint();
}

void Selectable::RefreshTint() {
  Graphic* g = targetGraphic_.Get();
  if (!g) return;
  if (!IsInteractable())
    g->SetTint(disabledColor_);
  else
    g->SetTint(pressed_ ? pressedColor_ : normalColor_);
}

}  // namespace ck
