#pragma once

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// Registers the mechanisms (wind, belts, switch and lever figures, path movers, moving obstacles and goals)
/// with their scene-settable fields.
void RegisterMechanismsComponents(ck::ComponentRegistry& registry);

}  // namespace curvekick
