/*
 * Gathers the hazards' registrations in one call and adds the reset hook that empties the saws'
 * static event between runs. Each component describes its own fields in its Register, so a new
 * hazard needs its own call here too.
 */
#include "game/gimmicks/hazards/RegisterHazardsComponents.h"

#include "game/flow/ProcessState.h"
#include "game/gimmicks/hazards/Ball.h"
#include "game/gimmicks/hazards/BallManager.h"
#include "game/gimmicks/hazards/DustEffect.h"
#include "game/gimmicks/hazards/FallableGround.h"
#include "game/gimmicks/hazards/Fuse.h"
#include "game/gimmicks/hazards/Saw.h"
#include "game/gimmicks/hazards/Trail.h"

namespace curvekick {

void RegisterHazardsComponents(ck::ComponentRegistry& registry) {
  Fuse::Register(registry);
  Saw::Register(registry);
  FallableGround::Register(registry);
  DustEffect::Register(registry);
  BallManager::Register(registry);
  Ball::Register(registry);
  Trail::Register(registry);
  // The saws' shared event outlives stages, not runs.
  ProcessState::AddResetHook("hazards/Saw.onCutComplete", [] { Saw::onCutComplete.Clear(); });
}

}  // namespace curvekick
