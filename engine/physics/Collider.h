#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Bounds.h"

namespace ck {

class Rigidbody;
namespace detail {
class PhysicsScene;
struct Actor;
struct ShapeDesc;
}  // namespace detail

/// Base of the box, sphere and capsule colliders. A collider belongs to the nearest Rigidbody on its
/// object or an ancestor (several colliders make one compound body); without one it is static.
/// A trigger reports OnTriggerEnter and never pushes. The fields may be changed at any time; the change
/// takes effect before the next step (or query).
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger = false;
  glm::vec3 center{0.0f};  // local to the collider's object, in its unscaled units
  PhysicMaterial material;

  /// The body this collider moves with, or nullptr for a static collider (or one not in the world).
  Rigidbody* attachedRigidbody() const;
  /// World-space box around the collider; empty (zero size, at the object) while it is not in the world.
  Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  friend class detail::PhysicsScene;
  /// The shape in the collider's local frame, already scaled by `scale` (the object's lossy scale).
  virtual void Describe(detail::ShapeDesc& out, const glm::vec3& scale) const = 0;

 private:
  detail::PhysicsScene* scene_ = nullptr;  // set while registered
  detail::Actor* actor_ = nullptr;         // the Bullet object this collider is part of
  std::uint64_t serial_ = 0;               // registration order, for deterministic event order
  int child_ = -1;                         // index in the actor's compound shape, -1 for a direct shape
};

}  // namespace ck
