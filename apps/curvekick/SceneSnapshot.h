#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace ck {

class GameObject;
class World;

/// Describes the live scene for a scenario's `snapshot` event: one entry per object in hierarchy order
/// with its path, whether it is active in the hierarchy, its tag, its components' type names and its
/// world position; UI elements add their screen rect, text and interactable state, renderers `visible`.
class SceneSnapshot {
 public:
  static nlohmann::ordered_json Describe(const World& world);
  static nlohmann::ordered_json Describe(const GameObject& object);
  /// Names from the root down, "Canvas/Button".
  static std::string PathOf(const GameObject& object);
};

}  // namespace ck
