#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace ck {

/// Registers the scene module's own types (the enums and records the engine's files use).
void RegisterSceneComponents(ComponentRegistry& registry);

}  // namespace ck
