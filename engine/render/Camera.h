#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Ray.h"

namespace ck {

/// A perspective camera looking along its object's +z (its up is the object's +y).
///
/// Screen points are in pixels with the origin at the bottom-left of the screen (Screen::width/height);
/// their z is a distance in world units in front of the camera, along its forward axis.
/// Cameras draw in the order of `depth` (lowest first); each clears as `clearFlags` says.
class Camera : public Component {
 public:
  /// Its kind: the world keeps every Camera in a registry, and GetComponent finds it without a cast.
  static constexpr Kind kKind = kCamera;
  using KindClass = Camera;
  Camera() { AddKind(kKind); }
  enum class ClearFlags { Sky, SolidColor, Depth, Nothing };

  std::string_view TypeName() const override { return "Camera"; }

  float fieldOfView = 60.0f;     // vertical, degrees
  float nearClipPlane = 0.3f;    // world units
  float farClipPlane = 1000.0f;  // world units
  /// Sky: a vertical gradient from skyBottom to skyTop; SolidColor: backgroundColor; Depth: keeps the
  /// picture of the cameras before and clears only depth (overlay cameras); Nothing: clears nothing.
  ClearFlags clearFlags = ClearFlags::Sky;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  Color skyTop{0.36f, 0.66f, 0.96f, 1.0f};
  Color skyBottom{0.78f, 0.90f, 1.0f, 1.0f};
  /// Draw order among cameras: lower first, so higher ones draw on top.
  float depth = 0.0f;
  /// Bit n set: draws renderers on layer n. -1 (every bit) draws everything, 0 nothing.
  int cullingMask = -1;

  /// The first active, enabled camera on an object tagged "MainCamera", or nullptr.
  static Camera* main();
  /// Every active, enabled camera, in draw order (by depth, then creation order).
  static std::vector<Camera*> allCameras();

  /// Screen::width() / Screen::height().
  float aspect() const;
  /// Camera-space (right-handed, looking down -z) to clip space.
  glm::mat4 projectionMatrix() const;
  /// World to camera space: the inverse of the camera's position and rotation (scale is ignored),
  /// with z turned so the camera looks down -z.
  glm::mat4 worldToCameraMatrix() const;

  /// The world point at pixel (p.x, p.y), p.z units in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& p) const;
  /// Pixel (x, y) of a world point, and its z: the distance in front of the camera along its forward axis
  /// (negative behind it).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  /// The ray from the camera's near plane through pixel (p.x, p.y); p.z is ignored.
  Ray ScreenPointToRay(const glm::vec3& p) const;
  Ray ScreenPointToRay(const glm::vec2& p) const { return ScreenPointToRay(glm::vec3(p, 0.0f)); }
};

}  // namespace ck
