/*
 * Routes the button's click to the inherited Flip; Awake must have filled switchSEButton before
 * Start runs, because Start dereferences it to listen.
 */
#include "game/screens/SwitchSEButtonController.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"

namespace curvekick {

void SwitchSEButtonController::Start() {
  Listen(*switchSEButton, [this] { OnClickSwitchSEButton(); });
}

void SwitchSEButtonController::Register(ck::ComponentRegistry& registry) {
  auto type = registry.Register<SwitchSEButtonController>("SwitchSEButtonController");
  SpriteFields(type);
}

}  // namespace curvekick
