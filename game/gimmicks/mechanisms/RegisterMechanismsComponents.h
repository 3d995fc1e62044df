#pragma once

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// Registers the mechanisms (wind, belts, levers, path movers, moving obstacles) with their scene-settable
/// fields.
void RegisterMechanismsComponents(ck::ComponentRegistry& registry);

}  // namespace curvekick
