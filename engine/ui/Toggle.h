#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace ck {

class ComponentRegistry;

/// An on/off switch flipped by a tap while interactable. Its graphic (a check mark) is enabled exactly
/// while the toggle is on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  std::string_view TypeName() const override { return "Toggle"; }

  bool isOn() const { return isOn_; }
  /// Raises onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* g);

  /// Raised with the new value on every change (taps and SetIsOn).
  Event<bool> onValueChanged;

  void Awake() override;
  void OnPointerClick(const PointerEventData& eventData) override;

 private:
  friend void RegisterUiComponents(ComponentRegistry& registry);
  void RefreshGraphic();
  bool isOn_ = false;
  Ref<Graphic> graphic_;
};

}  // namespace ck
