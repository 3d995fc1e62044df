/*
 * Turns a screen pixel into a game object with a single physics ray, giving nullptr without a main
 * camera.
 */
#include "apps/curvekick/TapRaycaster.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace ck {

GameObject* TapRaycaster::ObjectAt(glm::vec2 pixel) {
  const Camera* camera = Camera::main();
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenPointToRay(pixel);
  // Colliders beyond the camera's far clip plane are out of reach.
  const auto hit = Physics::Raycast(ray.origin, ray.direction, camera->farClipPlane, /*hitTriggers=*/false);
  return hit && hit->collider ? &hit->collider->gameObject() : nullptr;
}

}  // namespace ck
