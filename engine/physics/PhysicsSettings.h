#pragma once

#include <glm/glm.hpp>

namespace ck {

/// The project's physics settings: Resources/ProjectSettings/Physics.json (kResourcePath).
struct PhysicsSettings {
  static constexpr const char* kResourcePath = "ProjectSettings/Physics";  ///< under Resources/
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};                                   ///< m/s^2, world space
};

}  // namespace ck
