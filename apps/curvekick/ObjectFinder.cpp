/*
 * Looks an object up by exact path first, then by the tail of its path, preferring an active match
 * over the first inactive one.
 */
#include "apps/curvekick/ObjectFinder.h"

#include <string>

#include "apps/curvekick/SceneSnapshot.h"
#include "engine/core/World.h"

namespace ck {

GameObject* ObjectFinder::Find(const World& world, std::string_view path) {
  if (path.empty()) return nullptr;
  if (GameObject* exact = world.Find(path); exact && !exact->IsDestroying()) return exact;
  // The leading slash makes whole names match: "Button" finds "Menu/Button" but not
  // "Menu/BigButton".
  const std::string suffix = std::string("/").append(path);  // "/" + std::string&& trips GCC 12's -Wrestrict
  GameObject* first = nullptr;
  for (GameObject* o : world.InHierarchyOrder()) {
    if (o->IsDestroying()) continue;
    const std::string full = SceneSnapshot::PathOf(*o);
    if (full.size() <= suffix.size() || full.compare(full.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    if (o->activeInHierarchy()) return o;
    if (!first) first = o;
  }
  return first;
}

}  // namespace ck
