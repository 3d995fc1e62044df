#pragma once

#include <optional>
#include <string>

#include "engine/ui/UiRect.h"

namespace ck {

class GameObject;

/// What a UI element shows, for snapshots and tools.
struct UiElementInfo {
  UiRect rect;                       // on screen, pixels, origin bottom-left
  std::optional<std::string> text;   // a Text on the object, or on the first child that has one for widgets
  std::optional<bool> interactable;  // buttons, toggles and drop-downs: Selectable::IsInteractable
};

/// Read-only questions about UI elements.
class UiQuery {
 public:
  /// The element's rectangle, text and interactable state, or nothing when the object is not under a
  /// canvas.
  static std::optional<UiElementInfo> Describe(const GameObject& object);
};

}  // namespace ck
