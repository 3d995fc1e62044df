#include "game/gimmicks/hazards/RegisterHazardsComponents.h"

namespace curvekick {

void RegisterHazardsComponents(ck::ComponentRegistry& /*registry*/) {}

}  // namespace curvekick
