#pragma once

#include <glm/vec2.hpp>

namespace ck {

class GameObject;

/// Finds the 3D object under a pixel for the event system: a physics ray from the main camera through
/// the pixel; trigger volumes are passed through, so a goal's trigger never swallows a tap.
class TapRaycaster {
 public:
  /// The object of the nearest solid collider under the pixel, or nullptr.
  static GameObject* ObjectAt(glm::vec2 pixel);
};

}  // namespace ck
