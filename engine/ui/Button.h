#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace ck {

/// A tappable widget: onClick is raised by a tap on it while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  std::string_view TypeName() const override { return "Button"; }

  /// Raised on every tap while interactable.
  Event<> onClick;
  /// Raised after the onClick of any button, with that button (a tap sound for every button, say).
  static inline Event<Button&> onAnyClick;

  void OnPointerClick(const PointerEventData& eventData) override;
  /// Raises onClick as a tap would (nothing when not interactable).
  void Press();
};

}  // namespace ck
