#include "game/figures/RegisterFiguresComponents.h"

namespace curvekick {

void RegisterFiguresComponents(ck::ComponentRegistry& /*registry*/) {}

}  // namespace curvekick
