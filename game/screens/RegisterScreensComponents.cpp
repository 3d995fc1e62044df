#include "game/screens/RegisterScreensComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/ClearCanvasManager.h"
#include "game/screens/FailedCanvasManager.h"
#include "game/screens/GameCanvasManager.h"
#include "game/screens/SplashCanvasManager.h"
#include "game/screens/UICameraController.h"

namespace curvekick {

void RegisterScreensComponents(ck::ComponentRegistry& registry) {
  SplashCanvasManager::Register(registry);
  GameCanvasManager::Register(registry);
  ClearCanvasManager::Register(registry);
  FailedCanvasManager::Register(registry);
  UICameraController::Register(registry);
}

}  // namespace curvekick
