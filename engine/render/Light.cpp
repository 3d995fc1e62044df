/*
 * Finds the scene's main light by scanning the world's lights; null without an engine or enabled
 * light.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"

namespace ck {

Light* Light::main() {
  if (!Engine::Exists()) return nullptr;
  Light* found = nullptr;
  Engine::Current().world().ForEachOfKind<Light>([&](Light& light) {
    if (!found && light.enabled()) found = &light;
  });
  return found;
}

}  // namespace ck
