#pragma once

#include "engine/core/Ref.h"
#include "game/screens/SaveFlagSwitch.h"

namespace ck {
class Button;
class ComponentRegistry;
}  // namespace ck

namespace curvekick {

/// The button that turns vibration off and on (SaveData::isOffVibration), saved at once, showing onSprite or
/// offSprite as the flag stands.
class SwitchVibrationButtonController : public SaveFlagSwitch {
 public:
  ck::Ref<ck::Button> vibrationButton;  ///< the button on the same object, fetched at creation

  SwitchVibrationButtonController() : SaveFlagSwitch(&SaveData::isOffVibration) {}

  /// Flips SaveData::isOffVibration and saves the record.
  void OnClickVibrationButton() { Flip(); }

  void Awake() override { TakeWidgets(vibrationButton); }
  void Start() override;

  static void Register(ck::ComponentRegistry& registry);
};

}  // namespace curvekick
