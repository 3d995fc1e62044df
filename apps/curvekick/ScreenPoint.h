#pragma once

#include <optional>

#include <glm/vec2.hpp>

namespace ck {

class GameObject;

/// Where an object is on screen, for tapping it: the centre of a UI element's rect, or a 3D object's
/// centre (its renderers' bounds, else its position) seen through the main camera. Pixels, origin at the
/// bottom-left.
class ScreenPoint {
 public:
  /// nullopt when the object is neither under a canvas nor in front of the main camera.
  static std::optional<glm::vec2> Of(const GameObject& object);
};

}  // namespace ck
