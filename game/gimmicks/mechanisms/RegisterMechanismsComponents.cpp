#include "game/gimmicks/mechanisms/RegisterMechanismsComponents.h"

namespace curvekick {

void RegisterMechanismsComponents(ck::ComponentRegistry& /*registry*/) {}

}  // namespace curvekick
