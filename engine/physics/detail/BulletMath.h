#pragma once

#include <LinearMath/btTransform.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/detail/Actor.h"

namespace ck::detail {

inline btVector3 ToBt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion ToBt(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline glm::vec3 ToGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

/// A transform's world pose (scale left out).
inline btTransform PoseOf(const Transform& t) { return btTransform(ToBt(t.rotation()), ToBt(t.position())); }
/// Where an actor's Bullet object stands: its transform's pose moved to the centre of mass.
inline btTransform BodyPoseOf(const Actor& a) {
  const glm::quat q = a.transform->rotation();
  return btTransform(ToBt(q), ToBt(a.transform->position() + q * a.com));
}

}  // namespace ck::detail
