/*
 * Passes one registry to the static Register of each play component, which adds its own type name
 * and fields.
 */
#include "game/play/RegisterPlayComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/play/EventTriggerController.h"
#include "game/play/Goal.h"
#include "game/play/ImpactSurface.h"
#include "game/play/KickManager.h"
#include "game/play/NetShake.h"
#include "game/play/Player.h"
#include "game/play/ReadyCue.h"
#include "game/play/SoccerBall.h"
#include "game/play/SwipeInput.h"
#include "game/play/TutorialHandManager.h"
#include "game/play/TutrialHandController.h"

namespace curvekick {

// The list is written by hand, so a new play component needs its include and its own line here
// before this function registers it.
void RegisterPlayComponents(ck::ComponentRegistry& registry) {
  SwipeInput::Register(registry);
  EventTriggerController::Register(registry);
  SoccerBall::Register(registry);
  Player::Register(registry);
  Goal::Register(registry);
  KickManager::Register(registry);
  TutrialHandController::Register(registry);
  TutorialHandManager::Register(registry);
  ImpactSurface::Register(registry);
  NetShake::Register(registry);
  ReadyCue::Register(registry);
}

}  // namespace curvekick
