/*
 * Brings the engine's and the game's types into the one shared ComponentRegistry by calling each
 * module's registration function in a fixed order.
 */
#include "game/RegisterAllComponents.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RegisterSceneComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/figures/RegisterFiguresComponents.h"
#include "game/flow/RegisterFlowComponents.h"
#include "game/gimmicks/hazards/RegisterHazardsComponents.h"
#include "game/gimmicks/mechanisms/RegisterMechanismsComponents.h"
#include "game/play/RegisterPlayComponents.h"
#include "game/screens/RegisterScreensComponents.h"
#include "game/services/RegisterServicesComponents.h"

namespace curvekick {

// There is no run-once guard here: a repeated call goes through the whole list again and relies on
// the registry accepting types it already has.
void RegisterAllComponents() {
  ck::ComponentRegistry& registry = ck::ComponentRegistry::Instance();
  // Engine modules first, then the floors bottom up: a type may build on one registered before it
  // (Base<...>() needs the base registered).
  ck::RegisterSceneComponents(registry);
  ck::RegisterPhysicsComponents(registry);
  ck::RegisterRenderComponents(registry);
  ck::RegisterUiComponents(registry);
  ck::RegisterAudioComponents(registry);
  ck::RegisterAnimationComponents(registry);
  RegisterFlowComponents(registry);
  RegisterServicesComponents(registry);
  RegisterPlayComponents(registry);
  // DanceEnemy and FlyableEnemy name RagdollableEnemy as their base, so inside this step the base
  // has to be registered ahead of them.
  RegisterFiguresComponents(registry);
  RegisterMechanismsComponents(registry);
  RegisterHazardsComponents(registry);
  RegisterScreensComponents(registry);
}

}  // namespace curvekick
