// The Bullet world behind PhysicsWorld: setup and teardown. Its other parts are in PhysicsScene*.cpp.
#include "engine/physics/detail/PhysicsScene.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsSceneShared.h"

namespace ck::detail {

namespace {

constexpr int kPairPool = 1024;

float Combine(float a, float b, MaterialCombine ma, MaterialCombine mb) {
  switch (std::max(ma, mb)) {
    case MaterialCombine::Minimum:
      return std::min(a, b);
    case MaterialCombine::Multiply:
      return a * b;
    case MaterialCombine::Maximum:
      return std::max(a, b);
    case MaterialCombine::Average:
      break;
  }
  return (a + b) * 0.5f;
}

// Bullet calls this for every new contact point; each leaf shape carries its Collider.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
  const auto* c0 = static_cast<const Collider*>(w0->getCollisionShape()->getUserPointer());
  const auto* c1 = static_cast<const Collider*>(w1->getCollisionShape()->getUserPointer());
  if (c0 && c1) {
    const PhysicMaterial& m0 = c0->material;
    const PhysicMaterial& m1 = c1->material;
    cp.m_combinedFriction = Combine(m0.friction, m1.friction, m0.frictionCombine, m1.frictionCombine);
    cp.m_combinedRestitution = Combine(m0.bounciness, m1.bounciness, m0.bounceCombine, m1.bounceCombine);
  }
  return true;
}

// Pairs that share a body never meet (a body's trigger and its own solid colliders), nor pairs whose
// colliders were all told to ignore each other.
class SameBodyFilter : public btOverlapFilterCallback {
 public:
  explicit SameBodyFilter(const std::vector<PhysicsScene::IgnoredPair>& ignored) : ignored_(ignored) {}

  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    const Actor* a = ActorOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    const Actor* b = ActorOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (a && b && a->body && a->body == b->body) return false;
    return !(a && b && !ignored_.empty() && AllIgnored(*a, *b));
  }

 private:
  bool AllIgnored(const Actor& a, const Actor& b) const {
    if (a.colliders.empty() || b.colliders.empty()) return false;
    for (const Collider* ca : a.colliders)
      for (const Collider* cb : b.colliders)
        if (!PhysicsScene::Ignores(ignored_, *ca, *cb)) return false;
    return true;
  }

  const std::vector<PhysicsScene::IgnoredPair>& ignored_;
};

}  // namespace

PhysicsScene::PhysicsScene(const glm::vec3& gravity) : gravity_(gravity) {
  gContactAddedCallback = &CombineMaterials;
  // A stage keeps a few hundred pairs at most; Bullet's pools of 4096 take long to set up and fill
  // memory for nothing. Past the pool, Bullet allocates from the heap.
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPairPool;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPairPool;
  config_ = std::make_unique<btDefaultCollisionConfiguration>(info);
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  // Balls against boxes are most of a stage's pairs: Bullet's own sphere-box test, not GJK.
  sphereBox_ = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
  boxSphere_ = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
  boxSphere_->m_swapped = true;
  dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox_.get());
  dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                     config_.get());
  filter_ = std::make_unique<SameBodyFilter>(ignored_);
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  world_->setGravity(ToBt(gravity));
  world_->setForceUpdateAllAabbs(false);
  // Bullet's default. Every shipped stage's clearing drag clears from 8 iterations up (6 already turns a
  // scripted miss into a goal); 10 leaves room for jointed figures, which converge slower than contacts.
  world_->getSolverInfo().m_numIterations = 10;
}

PhysicsScene::~PhysicsScene() {
  for (auto& j : joints_) {
    if (j->constraint) world_->removeConstraint(j->constraint.get());
    j->joint->scene_ = nullptr;
    j->joint->state_ = nullptr;
  }
  joints_.clear();
  for (Collider* c : colliders_) {
    c->scene_ = nullptr;
    c->actor_ = nullptr;
  }
  for (Rigidbody* b : rigidbodies_) {
    b->scene_ = nullptr;
    b->actor_ = nullptr;
  }
  for (auto& a : actors_)
    if (a->inWorld) world_->removeRigidBody(a->rb.get());
  actors_.clear();
}

void PhysicsScene::SetGravity(const glm::vec3& g) {
  gravity_ = g;
  world_->setGravity(ToBt(g));
  for (Actor* a : bodies_) {
    a->rb->setGravity(a->body->useGravity ? ToBt(g) : btVector3(0, 0, 0));
    a->rb->activate();
  }
}

}  // namespace ck::detail
