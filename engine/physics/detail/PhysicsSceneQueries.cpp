// Queries: raycasts into the world.
#include "engine/physics/detail/PhysicsScene.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/PhysicsSceneShared.h"

namespace ck::detail {

namespace {
// Keeps the closest hit and also the child shape it belongs to, which Raycast needs to find the
// collider within a compound.
struct NearestRay : btCollisionWorld::ClosestRayResultCallback {
  NearestRay(const btVector3& from, const btVector3& to, bool triggers)
      : ClosestRayResultCallback(from, to), hitTriggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // Objects without contact response are left out unless the caller asks for triggers.
    return hitTriggers || o->hasContactResponse();
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // For a compound, Bullet passes the child index in m_triangleIndex. A lone shape may come
    // without shape info; -1 is fine there because ColliderAt ignores the index.
    child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }
  bool hitTriggers;
  int child = -1;
};
}  // namespace

std::optional<RaycastHit> PhysicsScene::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, bool hitTriggers) {
  const float len = glm::length(direction);
  // Written as negated comparisons so that NaN is rejected along with zero and negative values.
  if (!(len > 0) || !(maxDistance > 0)) return std::nullopt;
  // Brings transforms changed since the last step into Bullet, so the ray meets objects where they
  // are now.
  SyncIn(lastDt_, false);
  // An infinite distance times a zero direction component would be NaN, so the reach is capped.
  const float reach = std::min(maxDistance, 1e6f);
  const glm::vec3 dir = direction / len;
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
  NearestRay cb(from, to, hitTriggers);
  world_->rayTest(from, to, cb);
  if (!cb.hasHit()) return std::nullopt;
  const Actor* a = ActorOf(cb.m_collisionObject);
  if (!a) return std::nullopt;
  Collider* c = ColliderAt(*a, cb.child);
  if (!c) return std::nullopt;
  RaycastHit hit;
  hit.collider = c;
  hit.rigidbody = a->body;
  hit.point = ToGlm(cb.m_hitPointWorld);
  hit.normal = glm::normalize(ToGlm(cb.m_hitNormalWorld));
  // The fraction runs along the capped ray: 0.25 of a reach of 20 is a distance of 5.
  hit.distance = cb.m_closestHitFraction * reach;
  return hit;
}

}  // namespace ck::detail
