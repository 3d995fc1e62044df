#pragma once

#include "engine/animation/AnimationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RegisterSceneComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/GameComponents.h"

namespace ck::test {

/// Registers the engine's scene, physics, render, UI and animation types and every game type, for
/// fixtures that build play scenes.
inline void RegisterEngineAndGame() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  RegisterSceneComponents(registry);
  RegisterPhysicsComponents(registry);
  RegisterRenderComponents(registry);
  RegisterUiComponents(registry);
  RegisterAnimationComponents(registry);
  curvekick::RegisterGameComponents(registry);
}

}  // namespace ck::test
