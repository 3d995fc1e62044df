#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace ck {

class ComponentRegistry;

/// A drop-down list of text options. A tap opens a popup list under the widget (above it when there is
/// no room below) drawn over the rest of its canvas; a tap on an option selects it and closes the list,
/// a tap anywhere else closes it. captionText shows the selected option.
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  std::string_view TypeName() const override { return "Dropdown"; }

  const std::vector<std::string>& options() const { return options_; }
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& options);
  /// Index of the selected option (0 when there are none).
  int value() const { return value_; }
  /// Selects an option, clamped to the list; raises onValueChanged when the value changes.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  Text* captionText() const { return captionText_.Get(); }
  void SetCaptionText(Text* t) { captionText_ = t; }
  /// Writes the selected option into captionText.
  void RefreshShownValue();

  /// Opens or closes the popup list.
  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(popup_); }
  /// The open popup list's root object, or nullptr (its items are its children, in option order).
  GameObject* popup() const { return popup_.Get(); }

  /// Raised with the new index on every change.
  Event<int> onValueChanged;

  void Start() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEventData& eventData) override;

 private:
  friend void RegisterUiComponents(ComponentRegistry& registry);
  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Text> captionText_;
  Ref<GameObject> popup_;
  Ref<GameObject> blocker_;     // full-screen catcher behind the open list
  float itemFontSize_ = 40.0f;  // canvas units
  Color listColor_{1, 1, 1, 1};
  Color itemTextColor_{0.1f, 0.1f, 0.1f, 1};
  Color selectedItemColor_{0.8f, 0.9f, 1.0f, 1};
};

}  // namespace ck
