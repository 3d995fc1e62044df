/*
 * Both overloads build a template into the current engine's world through SceneLoader::Build; only
 * the first passes a pose, so the second leaves the template's own in place.
 */
#include "engine/scene/Instantiate.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"

namespace ck {

GameObject& Instantiate(const Template& what, glm::vec3 position, glm::quat rotation, Transform* parent) {
  return SceneLoader::Build(Engine::Current().world(), what, parent, SceneLoader::Pose{position, rotation});
}

GameObject& Instantiate(const Template& what, Transform* parent) {
  return SceneLoader::Build(Engine::Current().world(), what, parent);
}

}  // namespace ck
