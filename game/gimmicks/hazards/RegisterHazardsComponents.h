#pragma once

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// Registers the hazards (bombs, saws, falling ground, bouncing balls) with their scene-settable fields.
void RegisterHazardsComponents(ck::ComponentRegistry& registry);

}  // namespace curvekick
