#pragma once

#include "engine/core/Ref.h"
#include "game/screens/SaveFlagSwitch.h"

namespace ck {
class Button;
class ComponentRegistry;
}  // namespace ck

namespace curvekick {

/// The button that turns sound effects off and on (SaveData::isOffSE), saved at once, showing onSprite or
/// offSprite as the flag stands.
class SwitchSEButtonController : public SaveFlagSwitch {
 public:
  ck::Ref<ck::Button> switchSEButton;  ///< the button on the same object, fetched at creation

  SwitchSEButtonController() : SaveFlagSwitch(&SaveData::isOffSE) {}

  /// Flips SaveData::isOffSE and saves the record.
  void OnClickSwitchSEButton() { Flip(); }

  void Awake() override { TakeWidgets(switchSEButton); }
  void Start() override;

  static void Register(ck::ComponentRegistry& registry);
};

}  // namespace curvekick
