/*
 * Makes the component and its cue available to scene data under these names.
 */
#include "game/play/ImpactSurface.h"

#include "engine/scene/ComponentRegistry.h"

namespace curvekick {

void ImpactSurface::Register(ck::ComponentRegistry& registry) {
  registry.Register<ImpactSurface>("ImpactSurface").Field("cue", &ImpactSurface::cue);
}

}  // namespace curvekick
