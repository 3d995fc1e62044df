#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#define CK_CORE_COMPONENT_ONLY
#include "engine/core/Component.h"
#undef CK_CORE_COMPONENT_ONLY

namespace ck {

/// Position, rotation and scale of a game object, relative to its parent.
///
/// Axes: y up, +z forward, +x sideways. Euler angles are in degrees and apply about z, then x, then y
/// (q = qy * qx * qz), so a turn of t about y maps (0, 0, 1) to (sin t, 0, cos t) and (1, 0, 0) to
/// (cos t, 0, -sin t). Every object has exactly one transform, owned by the object itself.
class Transform : public Component {
 public:
  std::string_view TypeName() const override { return "Transform"; }

  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  /// Throws IndexOutOfRangeError for a bad index.
  Transform& GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  Transform& root();
  /// Finds a descendant by a path of names, "Arm/Hand"; nullptr when absent.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;

  /// Re-parents (nullptr makes it a root). With `worldPositionStays` the world pose is kept, otherwise
  /// the local pose is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);

  glm::vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p);
  glm::quat localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q);
  glm::vec3 localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s);
  /// Local Euler angles in degrees, each in [0, 360).
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& q);
  /// World Euler angles in degrees, each in [0, 360).
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  /// Product of the scales up the chain (exact when no rotated parent is scaled unevenly).
  glm::vec3 lossyScale() const;

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const;

  void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }
  /// Turns by Euler angles (degrees) about the object's own axes.
  void Rotate(const glm::vec3& degrees);
  /// Turns so that forward points at `target`, with `worldUp` as the up hint.
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

  /// Bumped on every change of this transform or any ancestor's; lets caches know when to refresh.
  unsigned long long version() const;

  /// Quaternion from Euler degrees in the engine's z, x, y order.
  static glm::quat FromEuler(const glm::vec3& degrees);
  /// Euler degrees in [0, 360) of a quaternion, inverse of FromEuler.
  static glm::vec3 ToEuler(const glm::quat& q);

 private:
  friend class GameObject;
  friend class World;
  void Changed();

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  unsigned long long version_ = 0;
};

}  // namespace ck

#include "engine/core/GameObject.h"
