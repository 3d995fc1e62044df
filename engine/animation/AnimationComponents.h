#pragma once

namespace ck {

class ComponentRegistry;

/// Registers Animator and its scene fields (controller, speed, applyRootMotion).
void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace ck
