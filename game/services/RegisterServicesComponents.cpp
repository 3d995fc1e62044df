#include "game/services/RegisterServicesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/services/SoundManager.h"

namespace curvekick {

void RegisterServicesComponents(ck::ComponentRegistry& registry) { SoundManager::Register(registry); }

}  // namespace curvekick
