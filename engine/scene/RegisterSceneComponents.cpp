#include "engine/scene/RegisterSceneComponents.h"

namespace ck {

void RegisterSceneComponents(ComponentRegistry&) {
  // The scene module has no components of its own yet: transforms are written as an object's
  // "transform", and every other module registers its own types.
}

}  // namespace ck
