#pragma once

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// Registers the rag-doll figures and the keepers with their scene-settable fields.
void RegisterFiguresComponents(ck::ComponentRegistry& registry);

}  // namespace curvekick
