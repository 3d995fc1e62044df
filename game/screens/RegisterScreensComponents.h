#pragma once

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// Registers the canvas managers and the small view components with their scene-settable fields.
void RegisterScreensComponents(ck::ComponentRegistry& registry);

}  // namespace curvekick
