#pragma once

#include <string_view>

namespace ck {

class GameObject;
class World;

/// Finds the object a scenario names by a path of object names, "ClearCanvas/NextButton": the object at
/// that path from a root when there is one, otherwise an object whose path ends with it (so a scenario
/// need not spell out the persistent root and folders above a canvas). Among several such objects the
/// first one active in the hierarchy wins, else the first in hierarchy order. Objects being destroyed
/// are never found.
class ObjectFinder {
 public:
  static GameObject* Find(const World& world, std::string_view path);
};

}  // namespace ck
