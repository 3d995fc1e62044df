#pragma once

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// Registers the play components (swipe input, the kick controller, the ball, the kicker, the goal) with
/// their scene-settable fields.
void RegisterPlayComponents(ck::ComponentRegistry& registry);

}  // namespace curvekick
