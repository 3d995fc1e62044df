/*
 * Keeps a collider registered with the physics scene while it is enabled, and computes its world
 * box from the shape that the subclass describes. A non-null scene_ marks registration, so
 * repeated enables or disables do nothing.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/PhysicsScene.h"
#include "engine/physics/detail/ShapeDesc.h"

namespace ck {

Collider::~Collider() {
  // Covers destruction while still registered, so the scene is told before the object goes.
  if (scene_) scene_->RemoveCollider(*this);
}

void Collider::OnEnable() {
  if (!scene_) Physics::World().scene().AddCollider(*this);
}

void Collider::OnDisable() {
  if (scene_) scene_->RemoveCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return scene_ ? scene_->OwnerOf(*this) : nullptr; }

Bounds Collider::bounds() const {
  const Transform& t = transform();
  if (!scene_) return Bounds{t.position(), glm::vec3(0.0f)};
  detail::ShapeDesc d;
  Describe(d, t.lossyScale());
  const glm::mat3 r = glm::mat3_cast(t.rotation());
  const glm::vec3 centre = t.position() + r * d.center;
  glm::vec3 extents(0.0f);
  switch (d.kind) {
    case detail::ShapeDesc::Kind::Box: {
      // Absolute rotation columns add up each axis's reach: half extents of 1 turned 45 degrees
      // about y reach about 1.414 in x and z.
      const glm::mat3 a(glm::abs(r[0]), glm::abs(r[1]), glm::abs(r[2]));
      extents = a * d.halfExtents;
      break;
    }
    case detail::ShapeDesc::Kind::Sphere:
      extents = glm::vec3(d.radius);
      break;
    case detail::ShapeDesc::Kind::Capsule:
      extents = glm::abs(r[d.axis]) * d.halfHeight + glm::vec3(d.radius);
      break;
  }
  return Bounds{centre, extents};
}

}  // namespace ck
