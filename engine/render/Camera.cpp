/*
 * Finds cameras in the world's registry and converts points between world, camera and screen
 * space. The point conversions use the object's own axes with z forward, while the matrices follow
 * OpenGL's convention with z backward. Both take the aspect ratio and pixel size from Screen, so
 * results follow the current target size.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace ck {

namespace {

// Camera space here is x right, y up, z forward (the object's own axes, unscaled).
glm::vec3 CameraToWorld(const Transform& t, const glm::vec3& p) { return t.position() + t.rotation() * p; }
glm::vec3 WorldToCamera(const Transform& t, const glm::vec3& p) {
  return glm::inverse(t.rotation()) * (p - t.position());
}

}  // namespace

Camera* Camera::main() {
  if (!Engine::Exists()) return nullptr;
  Camera* found = nullptr;
  Engine::Current().world().ForEachOfKind<Camera>([&](Camera& camera) {
    // The callback can't stop the walk, so `!found` keeps the first match.
    if (!found && camera.enabled() && camera.gameObject().CompareTag("MainCamera")) found = &camera;
  });
  return found;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras;
  if (!Engine::Exists()) return cameras;
  Engine::Current().world().ForEachOfKind<Camera>([&](Camera& camera) {
    if (camera.enabled()) cameras.push_back(&camera);
  });
  // A stable sort keeps cameras of equal depth in registry order.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

float Camera::aspect() const { return Screen::aspect(); }

glm::mat4 Camera::projectionMatrix() const {
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  const glm::mat4 inverseRotation = glm::mat4_cast(glm::inverse(t.rotation()));
  const glm::mat4 toCamera = inverseRotation * glm::translate(glm::mat4(1.0f), -t.position());
  // Flipping z last turns a point 5 units ahead from z = 5 into z = -5, as glm::perspective
  // expects.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * toCamera;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& p) const {
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  // Maps pixels to -1..1 across the screen: at width 800, x = 600 gives 0.5, halfway from the
  // centre to the right edge.
  const float nx = p.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f;
  const float ny = p.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f;
  return CameraToWorld(transform(), {nx * p.z * tanHalf * aspect(), ny * p.z * tanHalf, p.z});
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 c = WorldToCamera(transform(), world);
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  // A point exactly on the camera's plane has no screen position; keep it finite.
  const float z = std::abs(c.z) < 1e-6f ? (c.z < 0 ? -1e-6f : 1e-6f) : c.z;
  const float nx = c.x / (z * tanHalf * aspect());
  const float ny = c.y / (z * tanHalf);
  // Returns the unadjusted c.z. Behind the camera the division by a negative z mirrors x and y, so
  // callers must check its sign before using the pixel.
  return {(nx + 1.0f) * 0.5f * static_cast<float>(Screen::width()),
          (ny + 1.0f) * 0.5f * static_cast<float>(Screen::height()), c.z};
}

Ray Camera::ScreenPointToRay(const glm::vec3& p) const {
  const glm::vec3 nearPoint = ScreenToWorldPoint({p.x, p.y, nearClipPlane});
  // The direction comes from the camera position to the near point, so nearClipPlane must not be
  // zero.
  return {nearPoint, glm::normalize(nearPoint - transform().position())};
}

}  // namespace ck
