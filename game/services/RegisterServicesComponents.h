#pragma once

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// Registers the service components (sound effects) with their scene-settable fields.
void RegisterServicesComponents(ck::ComponentRegistry& registry);

}  // namespace curvekick
