#pragma once

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// Registers the service components (sound effects, social SDK start-up, the tracking pop-up) with their
/// scene-settable fields, and the reset of the services' process state.
void RegisterServicesComponents(ck::ComponentRegistry& registry);

}  // namespace curvekick
