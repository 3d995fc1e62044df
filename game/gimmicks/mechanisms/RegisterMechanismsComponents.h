#pragma once

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// Registers the stage mechanisms (wind, belt, its figures, path movers, moving obstacles and goals).
void RegisterMechanismsComponents(ck::ComponentRegistry& registry);

}  // namespace curvekick
