#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/scene/Template.h"

namespace ck {

/// Builds a template into the current engine's world, under `parent` (a root when null), and places it at
/// the world pose given. Fields and references are bound before its Awake. Throws LoadError for a broken
/// template and MissingReferenceError for an empty one.
GameObject& Instantiate(const Template& what, glm::vec3 position, glm::quat rotation,
                        Transform* parent = nullptr);
/// Same, keeping the pose the template describes (relative to `parent`).
GameObject& Instantiate(const Template& what, Transform* parent = nullptr);

}  // namespace ck
