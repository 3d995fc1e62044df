#include "apps/curvekick/RegisterAllComponents.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RegisterSceneComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/GameComponents.h"

namespace ck {

void RegisterAllComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  // Engine modules first: game types may build on theirs (Base<...>() needs the base registered).
  RegisterSceneComponents(registry);
  RegisterPhysicsComponents(registry);
  RegisterRenderComponents(registry);
  RegisterUiComponents(registry);
  RegisterAudioComponents(registry);
  RegisterAnimationComponents(registry);
  curvekick::RegisterGameComponents(registry);
}

}  // namespace ck
