#pragma once

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// Registers every game component, record and enum with its scene-settable fields, so scene and data
/// files can name them.
void RegisterGameComponents(ck::ComponentRegistry& registry);

}  // namespace curvekick
