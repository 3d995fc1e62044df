#pragma once

#include "engine/core/Transform.h"
#include "engine/physics/detail/Actor.h"
#include "engine/physics/detail/BulletMath.h"

// Small helpers that more than one part of PhysicsScene uses.
namespace ck::detail {

/// The actor a Bullet object stands for.
inline Actor* ActorOf(const btCollisionObject* o) { return static_cast<Actor*>(o->getUserPointer()); }

/// Number of parents above `t`.
inline int depthOf(const Transform& t) {
  int d = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
  return d;
}

inline bool SamePose(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

}  // namespace ck::detail
