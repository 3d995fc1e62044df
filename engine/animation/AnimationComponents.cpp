/*
 * Makes Animator usable from scene files by registering its fields, plus a check that tries to
 * load the named controller and reports a failure as text.
 */
#include "engine/animation/AnimationComponents.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Errors.h"
#include "engine/scene/ComponentRegistry.h"

namespace ck {

void RegisterAnimationComponents(ComponentRegistry& registry) {
  registry.Register<Animator>("Animator")
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Field("applyRootMotion", &Animator::applyRootMotion)
      .Check("controller", [](const Animator& a) -> std::string {
        // A missing name is no error, since SetController can supply a controller from code.
        if (a.controller.empty()) return "";
        try {
          AnimatorController::Load(a.controller);  // cached: the run that follows reads it from there
        } catch (const LoadError& e) {
          return e.what();
        }
        return "";
      });
}

}  // namespace ck
