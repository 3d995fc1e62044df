/*
 * Folds the groups from an object up to its root into one effect: alphas multiply (0.5 under 0.5
 * gives 0.25) and the flags are and-ed.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace ck {

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
  // Nearest group first; stop above a group that ignores its parents.
  Effect effect;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    bool stop = false;
    for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      effect.alpha *= group->alpha();
      effect.interactable = effect.interactable && group->interactable();
      effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts();
      stop = stop || group->ignoreParentGroups();
    }
    // Checked after the whole object, so groups beside the stopping one still count.
    if (stop) break;
  }
  return effect;
}

}  // namespace ck
