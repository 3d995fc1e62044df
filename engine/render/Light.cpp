#include "engine/render/Light.h"

#include "engine/core/Engine.h"

namespace ck {

Light* Light::main() {
  if (!Engine::Exists()) return nullptr;
  for (Light* light : Engine::Current().world().FindObjectsOfType<Light>())
    if (light->enabled()) return light;
  return nullptr;
}

}  // namespace ck
