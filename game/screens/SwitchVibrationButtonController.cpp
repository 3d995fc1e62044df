/*
 * Routes the button's click to the inherited Flip on the flag chosen in the constructor; Start
 * dereferences vibrationButton, so Awake has to fill it first.
 */
#include "game/screens/SwitchVibrationButtonController.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"

namespace curvekick {

void SwitchVibrationButtonController::Start() {
  Listen(*vibrationButton, [this] { OnClickVibrationButton(); });
}

void SwitchVibrationButtonController::Register(ck::ComponentRegistry& registry) {
  auto type = registry.Register<SwitchVibrationButtonController>("SwitchVibrationButtonController");
  SpriteFields(type);
}

}  // namespace curvekick
