#pragma once

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// Registers the screen-state enum, the settings assets and the flow components with their scene-settable
/// fields.
void RegisterFlowComponents(ck::ComponentRegistry& registry);

}  // namespace curvekick
