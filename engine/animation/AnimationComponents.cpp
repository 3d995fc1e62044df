#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"

namespace ck {

void RegisterAnimationComponents(ComponentRegistry& registry) {
  registry.Register<Animator>("Animator")
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Field("applyRootMotion", &Animator::applyRootMotion);
}

}  // namespace ck
