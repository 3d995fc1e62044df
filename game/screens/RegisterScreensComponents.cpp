/*
 * Gathers the screens' component registrations behind one call, so the caller needs none of their
 * headers. Each class lists its own fields in its static Register, and this function only passes
 * the same registry on to them.
 */
#include "game/screens/RegisterScreensComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/BallsLeftView.h"
#include "game/screens/ClearCanvasManager.h"
#include "game/screens/CoinCountView.h"
#include "game/screens/CoinGetAnim.h"
#include "game/screens/DebugCanvasManager.h"
#include "game/screens/FailedCanvasManager.h"
#include "game/screens/GameCanvasManager.h"
#include "game/screens/HorizontalFOVFitter.h"
#include "game/screens/LoginCanvasManager.h"
#include "game/screens/SplashCanvasManager.h"
#include "game/screens/SwitchSEButtonController.h"
#include "game/screens/SwitchVibrationButtonController.h"
#include "game/screens/UICameraController.h"

namespace curvekick {

// A new screen component needs its own line here as well as a Register method. SaveFlagSwitch has
// no line because it is a shared base: its picture fields are offered to the concrete controllers
// through SpriteFields.
void RegisterScreensComponents(ck::ComponentRegistry& registry) {
  SplashCanvasManager::Register(registry);
  GameCanvasManager::Register(registry);
  ClearCanvasManager::Register(registry);
  FailedCanvasManager::Register(registry);
  UICameraController::Register(registry);
  LoginCanvasManager::Register(registry);
  CoinGetAnim::Register(registry);
  CoinCountView::Register(registry);
  SwitchSEButtonController::Register(registry);
  SwitchVibrationButtonController::Register(registry);
  DebugCanvasManager::Register(registry);
  HorizontalFOVFitter::Register(registry);
  BallsLeftView::Register(registry);
}

}  // namespace curvekick
