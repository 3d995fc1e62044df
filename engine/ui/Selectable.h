#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace ck {

class ComponentRegistry;

/// Base of the widgets the pointer works (Button, Toggle, Dropdown): the interactable switch and the
/// colour tint of the target graphic (normal, pressed while the pointer holds it, disabled).
/// The target graphic defaults to the Graphic on the same object.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  /// The widget's own switch.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  /// Own switch on, live, and every canvas group above allows interaction.
  bool IsInteractable() const;
  /// True between a press on the widget and its release.
  bool isPressed() const { return pressed_; }

  Graphic* targetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }
  Color normalColor() const { return normalColor_; }
  void SetNormalColor(Color c) { normalColor_ = c; }
  Color pressedColor() const { return pressedColor_; }
  void SetPressedColor(Color c) { pressedColor_ = c; }
  Color disabledColor() const { return disabledColor_; }
  void SetDisabledColor(Color c) { disabledColor_ = c; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;

 protected:
  /// Puts the tint of the current state on the target graphic.
  void RefreshTint();

 private:
  friend void RegisterUiComponents(ComponentRegistry& registry);
  bool interactable_ = true;
  bool pressed_ = false;
  Ref<Graphic> targetGraphic_;
  Color normalColor_ = Color::White();
  Color pressedColor_{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace ck
