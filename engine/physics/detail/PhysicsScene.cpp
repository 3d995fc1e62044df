#include "engine/physics/detail/PhysicsScene.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"

namespace ck::detail {

namespace {

// Collision filter groups. Static colliders never meet static or kinematic ones; a trigger meets
// anything a body is part of.
constexpr int kDynamic = 1, kKinematic = 2, kStatic = 4, kBodyTrigger = 8, kStaticTrigger = 16;
constexpr int kAll = -1;

// Colliders closer than this count as touching (Bullet keeps points a little before they touch).
constexpr float kContactOffset = 0.01f;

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

Actor* ActorOf(const btCollisionObject* o) { return static_cast<Actor*>(o->getUserPointer()); }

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

int depthOf(const Transform& t) {
  int d = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
  return d;
}

// Per-step velocity factor of a drag value, as Bullet's damping (applied as (1 - d)^dt).
float DampingOf(float drag, float dt) {
  if (drag <= 0) return 0;
  const float keep = 1.0f / (1.0f + drag * dt);
  return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

bool SamePose(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

std::unique_ptr<btCollisionShape> MakeShape(const ShapeDesc& d) {
  switch (d.kind) {
    case ShapeDesc::Kind::Sphere:
      return std::make_unique<btSphereShape>(d.radius);
    case ShapeDesc::Kind::Capsule:
      if (d.axis == 0) return std::make_unique<btCapsuleShapeX>(d.radius, 2 * d.halfHeight);
      if (d.axis == 2) return std::make_unique<btCapsuleShapeZ>(d.radius, 2 * d.halfHeight);
      return std::make_unique<btCapsuleShape>(d.radius, 2 * d.halfHeight);
    case ShapeDesc::Kind::Box:
      break;
  }
  return std::make_unique<btBoxShape>(ToBt(glm::max(d.halfExtents, glm::vec3(1e-4f))));
}

}  // namespace

PhysicsScene::PhysicsScene(const glm::vec3& gravity) : gravity_(gravity) {
  gContactAddedCallback = &CombineMaterials;
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                     config_.get());
  filter_ = std::make_unique<SameBodyFilter>(ignored_);
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  world_->setGravity(ToBt(gravity));
  world_->setForceUpdateAllAabbs(false);
  world_->getSolverInfo().m_numIterations = 20;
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

// ---- registration -------------------------------------------------------------------------------------

void PhysicsScene::AddCollider(Collider& c) {
  c.scene_ = this;
  c.serial_ = ++nextSerial_;
  colliders_.push_back(&c);
  pending_.push_back(&c);
}

void PhysicsScene::RemoveCollider(Collider& c) {
  Detach(c);
  std::erase(pending_, &c);
  std::erase(colliders_, &c);
  PurgePairs(c);
  std::erase_if(ignored_, [&](const IgnoredPair& p) { return p.first == &c || p.second == &c; });
  c.scene_ = nullptr;
}

void PhysicsScene::AddBody(Rigidbody& b) {
  b.scene_ = this;
  rigidbodies_.push_back(&b);
  Actor& a = NewActor(Actor::Kind::Body, b.transform(), &b);
  b.actor_ = &a;
  a.rb->setLinearVelocity(ToBt(b.shadowVelocity_));
  a.rb->setAngularVelocity(ToBt(b.shadowAngularVelocity_));
  // Colliders below this body that now belong to it move over.
  for (Collider* c : b.gameObject().GetComponentsInChildren<Collider>(true)) {
    if (c->scene_ != this || FindOwner(*c, nullptr) != &b) continue;
    Detach(*c);
    if (std::find(pending_.begin(), pending_.end(), c) == pending_.end()) pending_.push_back(c);
  }
}

void PhysicsScene::RemoveBody(Rigidbody& b) {
  Actor* a = b.actor_;
  b.shadowVelocity_ = ToGlm(a->rb->getLinearVelocity());
  b.shadowAngularVelocity_ = ToGlm(a->rb->getAngularVelocity());
  std::erase(rigidbodies_, &b);
  b.scene_ = nullptr;
  b.actor_ = nullptr;
  // Its colliders and triggers look for a new owner before the next step.
  std::vector<Collider*> orphans = a->colliders;
  for (auto& other : actors_)
    if (other->kind == Actor::Kind::Trigger && other->body == &b) orphans.push_back(other->colliders[0]);
  for (Collider* c : orphans) {
    Detach(*c);
    PurgePairs(*c);
    pending_.push_back(c);
  }
  DestroyActor(*a);
}

void PhysicsScene::AddJoint(Joint& j) {
  auto s = std::make_unique<JointState>();
  s->joint = &j;
  j.scene_ = this;
  j.state_ = s.get();
  joints_.push_back(std::move(s));
}

void PhysicsScene::RemoveJoint(Joint& j) {
  JointState* s = j.state_;
  if (s->constraint) world_->removeConstraint(s->constraint.get());
  if (s->a) std::erase(s->a->joints, s);
  if (s->b) std::erase(s->b->joints, s);
  std::erase_if(joints_, [&](const std::unique_ptr<JointState>& p) { return p.get() == s; });
  j.scene_ = nullptr;
  j.state_ = nullptr;
}

Actor& PhysicsScene::NewActor(Actor::Kind kind, Transform& follow, Rigidbody* body) {
  auto a = std::make_unique<Actor>();
  a->kind = kind;
  a->transform = &follow;
  a->body = body;
  a->shape = std::make_unique<btEmptyShape>();
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, a->shape.get());
  a->rb = std::make_unique<btRigidBody>(info);
  a->rb->setUserPointer(a.get());
  a->rb->setWorldTransform(PoseOf(follow));
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (kind == Actor::Kind::Trigger) {
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    a->rb->setActivationState(DISABLE_DEACTIVATION);
  }
  a->rb->setCollisionFlags(a->rb->getCollisionFlags() | flags);
  a->rb->setFlags(BT_DISABLE_WORLD_GRAVITY);
  a->depth = depthOf(follow);
  Actor& ref = *a;
  actors_.push_back(std::move(a));
  if (kind == Actor::Kind::Body) {
    bodies_.push_back(&ref);
    bodiesUnsorted_ = true;
  }
  return ref;
}

void PhysicsScene::DestroyActor(Actor& a) {
  RemoveFromWorld(a);
  for (JointState* s : a.joints) {
    if (s->a == &a) s->a = nullptr;
    if (s->b == &a) s->b = nullptr;
    s->dirty = true;
  }
  std::erase(bodies_, &a);
  std::erase_if(actors_, [&](const std::unique_ptr<Actor>& p) { return p.get() == &a; });
}

void PhysicsScene::AddToWorld(Actor& a) {
  if (a.inWorld) return;
  switch (a.kind) {
    case Actor::Kind::Static:
      a.group = kStatic, a.mask = kDynamic | kBodyTrigger;
      break;
    case Actor::Kind::Trigger:
      a.group = a.body ? kBodyTrigger : kStaticTrigger;
      a.mask = a.body ? kAll : kDynamic | kKinematic | kBodyTrigger;
      break;
    case Actor::Kind::Body:
      if (a.appliedKinematic)
        a.group = kKinematic, a.mask = kDynamic | kBodyTrigger | kStaticTrigger;
      else
        a.group = kDynamic, a.mask = kAll;
      break;
  }
  world_->addRigidBody(a.rb.get(), a.group, a.mask);
  if (a.kind == Actor::Kind::Trigger) a.rb->forceActivationState(DISABLE_DEACTIVATION);
  a.inWorld = true;
}

void PhysicsScene::RemoveFromWorld(Actor& a) {
  if (!a.inWorld) return;
  DropJointsOf(a);
  world_->removeRigidBody(a.rb.get());
  a.inWorld = false;
}

void PhysicsScene::Detach(Collider& c) {
  Actor* a = c.actor_;
  if (!a) return;
  c.actor_ = nullptr;
  c.child_ = -1;
  if (a->kind == Actor::Kind::Body) {
    std::erase(a->colliders, &c);
    a->shapeDirty = true;
  } else {
    DestroyActor(*a);
  }
}

Rigidbody* PhysicsScene::FindOwner(const Collider& c, const Rigidbody* excluding) const {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    if (Rigidbody* b = t->gameObject().GetComponent<Rigidbody>())
      if (b->scene_ == this && b != excluding) return b;
  return nullptr;
}

Rigidbody* PhysicsScene::OwnerOf(const Collider& c) const {
  if (c.actor_) return c.actor_->body;
  return FindOwner(c, nullptr);
}

void PhysicsScene::ResolvePending() {
  if (pending_.empty()) return;
  std::vector<Collider*> list = std::move(pending_);
  pending_.clear();
  for (Collider* c : list) {
    if (c->scene_ != this || c->actor_) continue;
    Rigidbody* owner = FindOwner(*c, nullptr);
    if (c->isTrigger) {
      Actor& a = NewActor(Actor::Kind::Trigger, c->transform(), owner);
      a.colliders.push_back(c);
      c->actor_ = &a;
    } else if (owner) {
      owner->actor_->colliders.push_back(c);
      owner->actor_->shapeDirty = true;
      c->actor_ = owner->actor_;
    } else {
      Actor& a = NewActor(Actor::Kind::Static, c->transform(), nullptr);
      a.colliders.push_back(c);
      c->actor_ = &a;
    }
  }
}

// ---- shapes and settings ----------------------------------------------------------------------------

bool PhysicsScene::ShapeChanged(const Actor& a) const {
  if (a.colliders.size() != a.descs.size()) return true;
  for (std::size_t i = 0; i < a.colliders.size(); ++i) {
    const Collider* c = a.colliders[i];
    if (c->isTrigger != (a.kind == Actor::Kind::Trigger)) return true;
    // The scale is read again only when someone else than the simulation moved the part.
    const bool untouched = &c->transform() == a.transform && a.transform->version() == a.seenVersion;
    ShapeDesc d;
    c->Describe(d, untouched ? a.scales[i] : c->transform().lossyScale());
    if (!(d == a.descs[i])) return true;
  }
  return false;
}

void PhysicsScene::RebuildShape(Actor& a) {
  RemoveFromWorld(a);
  a.descs.clear();
  a.scales.clear();
  a.children.clear();
  a.childPoses.clear();
  a.compound = nullptr;
  a.com = glm::vec3(0.0f);

  const glm::vec3 rootPos = a.transform->position();
  const glm::quat rootInv = glm::inverse(a.transform->rotation());
  std::vector<btTransform> rel;
  float volume = 0;
  glm::vec3 weighted(0.0f);
  for (std::size_t i = 0; i < a.colliders.size(); ++i) {
    Collider* c = a.colliders[i];
    ShapeDesc d;
    a.scales.push_back(c->transform().lossyScale());
    c->Describe(d, a.scales.back());
    a.descs.push_back(d);
    const Transform& ct = c->transform();
    const glm::vec3 centre = rootInv * (ct.position() + ct.rotation() * d.center - rootPos);
    rel.emplace_back(ToBt(rootInv * ct.rotation()), ToBt(centre));
    const float v = std::max(d.Volume(), 1e-9f);
    volume += v;
    weighted += centre * v;
  }

  const bool direct = a.colliders.size() == 1 && &a.colliders[0]->transform() == a.transform &&
                      a.descs[0].center == glm::vec3(0.0f);
  if (a.colliders.empty()) {
    a.shape = std::make_unique<btEmptyShape>();
  } else if (direct) {
    a.shape = MakeShape(a.descs[0]);
    a.shape->setUserPointer(a.colliders[0]);
    a.colliders[0]->child_ = -1;
  } else {
    if (a.kind == Actor::Kind::Body) a.com = weighted / volume;
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(a.colliders.size()));
    for (std::size_t i = 0; i < a.colliders.size(); ++i) {
      auto child = MakeShape(a.descs[i]);
      child->setUserPointer(a.colliders[i]);
      btTransform pose = rel[i];
      pose.setOrigin(pose.getOrigin() - ToBt(a.com));
      compound->addChildShape(pose, child.get());
      a.childPoses.push_back(pose);
      a.colliders[i]->child_ = static_cast<int>(i);
      a.children.push_back(std::move(child));
    }
    a.compound = compound.get();
    a.shape = std::move(compound);
  }
  a.rb->setCollisionShape(a.shape.get());
  a.rb->setWorldTransform(BodyPoseOf(a));
  a.rb->setInterpolationWorldTransform(a.rb->getWorldTransform());
  if (a.colliders.size() == 1) {
    a.rb->setFriction(a.colliders[0]->material.friction);
    a.rb->setRestitution(a.colliders[0]->material.bounciness);
  }
  a.shapeDirty = false;
  for (JointState* s : a.joints) s->dirty = true;
}

void PhysicsScene::ApplyBodySettings(Actor& a, bool shapeRebuilt) {
  Rigidbody& b = *a.body;
  const float mass = std::max(b.mass, 1e-4f);
  const bool kinematicChanged = b.isKinematic != a.appliedKinematic;
  const bool becameDynamic = kinematicChanged && !b.isKinematic;
  if (kinematicChanged) RemoveFromWorld(a);
  if (shapeRebuilt || kinematicChanged || mass != a.appliedMass) {
    btRigidBody& rb = *a.rb;
    if (b.isKinematic) {
      rb.setMassProps(0, btVector3(0, 0, 0));
      rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
      btVector3 inertia(0, 0, 0);
      a.shape->calculateLocalInertia(mass, inertia);
      rb.setMassProps(mass, inertia);
      rb.setCollisionFlags(rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    rb.updateInertiaTensor();
    a.appliedMass = mass;
    a.appliedKinematic = b.isKinematic;
  }
  if (shapeRebuilt || kinematicChanged || b.useGravity != a.appliedGravity) {
    a.rb->setGravity(b.useGravity && !b.isKinematic ? ToBt(gravity_) : btVector3(0, 0, 0));
    a.appliedGravity = b.useGravity;
  }
  if (b.drag != a.appliedDrag || b.angularDrag != a.appliedAngularDrag) {
    a.rb->setDamping(DampingOf(b.drag, lastDt_), DampingOf(b.angularDrag, lastDt_));
    a.appliedDrag = b.drag;
    a.appliedAngularDrag = b.angularDrag;
  }
  if (b.sleepThreshold != a.appliedSleep) {
    a.rb->setSleepingThresholds(b.sleepThreshold, b.sleepThreshold);
    a.appliedSleep = b.sleepThreshold;
  }
  if (shapeRebuilt || b.continuous != a.appliedContinuous) {
    float smallest = 0;
    if (b.continuous && !a.descs.empty()) {
      btVector3 lo, hi;
      a.shape->getAabb(btTransform::getIdentity(), lo, hi);
      const btVector3 size = hi - lo;
      smallest = 0.5f * std::min({size.x(), size.y(), size.z()});
    }
    a.rb->setCcdMotionThreshold(b.continuous ? smallest * 0.5f : 0.0f);
    a.rb->setCcdSweptSphereRadius(b.continuous ? smallest * 0.8f : 0.0f);
    a.appliedContinuous = b.continuous;
  }
  if (shapeRebuilt || b.freezeRotation != a.appliedFreeze) {
    a.rb->setAngularFactor(b.freezeRotation ? 0.0f : 1.0f);
    a.appliedFreeze = b.freezeRotation;
  }
  if (kinematicChanged) {
    for (JointState* s : a.joints) s->dirty = true;
    if (becameDynamic) {
      // Keeps the motion the animation gave it, plus what was held back while kinematic.
      a.rb->setLinearVelocity(a.rb->getLinearVelocity() + a.heldLinear);
      a.rb->setAngularVelocity(a.rb->getAngularVelocity() + a.heldAngular);
      a.heldLinear.setZero();
      a.heldAngular.setZero();
      a.rb->forceActivationState(ACTIVE_TAG);
      a.rb->activate(true);
    }
  }
  AddToWorld(a);
}

void PhysicsScene::Refresh(Actor& a) {
  bool rebuilt = false;
  if (a.shapeDirty || ShapeChanged(a)) {
    if (a.kind != Actor::Kind::Body && !a.colliders.empty() &&
        a.colliders[0]->isTrigger != (a.kind == Actor::Kind::Trigger)) {
      // A collider turned into a trigger (or back): it needs another kind of actor.
      Collider* c = a.colliders[0];
      Detach(*c);
      PurgePairs(*c);
      pending_.push_back(c);
      return;
    }
    if (a.kind == Actor::Kind::Body) {
      std::vector<Collider*> moved;
      for (Collider* c : a.colliders)
        if (c->isTrigger) moved.push_back(c);
      for (Collider* c : moved) {
        Detach(*c);
        PurgePairs(*c);
        pending_.push_back(c);
      }
    }
    RebuildShape(a);
    rebuilt = true;
  }
  if (a.kind == Actor::Kind::Body) {
    ApplyBodySettings(a, rebuilt);
  } else {
    AddToWorld(a);
  }
}

Actor& PhysicsScene::Prepare(Rigidbody& b) {
  ResolvePending();
  Refresh(*b.actor_);
  ResolvePending();  // colliders that turned into triggers
  return *b.actor_;
}

void PhysicsScene::UpdateChildPoses(Actor& a) {
  if (!a.compound || a.kind != Actor::Kind::Body) return;
  const glm::vec3 rootPos = a.transform->position();
  const glm::quat rootInv = glm::inverse(a.transform->rotation());
  bool changed = false;
  for (std::size_t i = 0; i < a.colliders.size(); ++i) {
    const Transform& ct = a.colliders[i]->transform();
    if (&ct == a.transform) continue;
    const glm::vec3 centre = rootInv * (ct.position() + ct.rotation() * a.descs[i].center - rootPos) - a.com;
    btTransform pose(ToBt(rootInv * ct.rotation()), ToBt(centre));
    if (!SamePose(pose, a.childPoses[i])) {
      a.childPoses[i] = pose;
      a.compound->updateChildTransform(static_cast<int>(i), pose, false);
      changed = true;
    }
  }
  if (changed) a.compound->recalculateLocalAabb();
}

// ---- the step ------------------------------------------------------------------------------------------

void PhysicsScene::SortBodies() {
  if (!bodiesUnsorted_) return;
  for (Actor* a : bodies_) a->depth = depthOf(*a->transform);
  std::stable_sort(bodies_.begin(), bodies_.end(),
                   [](const Actor* x, const Actor* y) { return x->depth < y->depth; });
  bodiesUnsorted_ = false;
}

void PhysicsScene::SyncIn(float dt, bool forStep) {
  ResolvePending();
  // Refresh may send colliders back to pending (trigger switches) and make actors: loop by index.
  for (std::size_t i = 0; i < actors_.size(); ++i) Refresh(*actors_[i]);
  // A second pass only when the first sent colliders back (trigger switches); otherwise it changes nothing.
  if (!pending_.empty()) {
    ResolvePending();
    for (std::size_t i = 0; i < actors_.size(); ++i) Refresh(*actors_[i]);
  }
  SortBodies();

  for (auto& ap : actors_) {
    Actor& a = *ap;
    btRigidBody& rb = *a.rb;
    const unsigned long long version = a.transform->version();
    const bool userMoved = version != a.seenVersion;
    if (a.kind == Actor::Kind::Body) UpdateChildPoses(a);
    const bool dynamic = a.kind == Actor::Kind::Body && !a.appliedKinematic;
    const bool hasMove = a.movePosition || a.moveRotation;
    // A direct placement after the last step wins over a move asked for before it.
    const bool moveWins = hasMove && (!userMoved || a.moveVersion == version);
    btTransform target = rb.getWorldTransform();
    if (moveWins) {
      const glm::vec3 p = a.movePosition ? *a.movePosition : a.transform->position();
      const glm::quat q = a.moveRotation ? *a.moveRotation : a.transform->rotation();
      target = btTransform(ToBt(q), ToBt(p + q * a.com));
    } else if (userMoved) {
      target = BodyPoseOf(a);
    }
    if (!forStep) {
      if (!SamePose(target, rb.getWorldTransform())) {
        rb.setWorldTransform(target);
        if (dynamic) rb.activate(true);
        world_->updateSingleAabb(&rb);
      }
      if (!dynamic) a.seenVersion = version;
      continue;
    }
    if (dynamic) {
      if (moveWins || userMoved) {
        rb.setWorldTransform(target);
        rb.setInterpolationWorldTransform(target);
        rb.activate(true);
      }
      a.velocityBefore = ToGlm(rb.getLinearVelocity());
      a.wasActive = rb.isActive();
    } else {
      // Kinematic bodies and static colliders move by their transform and push with that move's velocity.
      if (!a.lastStepPoseValid) {
        a.lastStepPose = target;
        a.lastStepPoseValid = true;
      }
      const bool moving = !SamePose(target, a.lastStepPose);
      if (moving || a.moving || !SamePose(target, rb.getWorldTransform())) {
        btVector3 lin(0, 0, 0), ang(0, 0, 0);
        if (moving) btTransformUtil::calculateVelocity(a.lastStepPose, target, dt, lin, ang);
        if (moving && a.kind == Actor::Kind::Static && !a.everMoved) {
          a.everMoved = true;
          rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        // Bullet works the velocity of a kinematic object out again from these two poses.
        rb.setWorldTransform(target);
        rb.setInterpolationWorldTransform(a.lastStepPose);
        rb.setLinearVelocity(lin);
        rb.setAngularVelocity(ang);
        rb.setInterpolationLinearVelocity(lin);
        rb.setInterpolationAngularVelocity(ang);
        if (a.kind != Actor::Kind::Trigger) rb.forceActivationState(moving ? ACTIVE_TAG : ISLAND_SLEEPING);
        world_->updateSingleAabb(&rb);
      }
      a.moving = moving;
      a.lastStepPose = target;
      a.velocityBefore = ToGlm(rb.getLinearVelocity());
      a.heldLinear.setZero();
      a.heldAngular.setZero();
      a.seenVersion = version;
      a.wasActive = false;
    }
  }
  BuildJoints();
}

void PhysicsScene::SyncOut() {
  for (Actor* a : bodies_) {
    btRigidBody& rb = *a->rb;
    if (a->appliedKinematic) {
      // A kinematic move shows in the transform once the step has made it.
      if (a->movePosition || a->moveRotation) {
        const btTransform& t = rb.getWorldTransform();
        const glm::quat q = ToGlm(t.getRotation());
        a->transform->SetPosition(ToGlm(t.getOrigin()) - q * a->com);
        a->transform->SetRotation(q);
      }
    } else if (rb.isActive() || a->wasActive || a->movePosition || a->moveRotation) {
      const btTransform& t = rb.getWorldTransform();
      const glm::quat q = ToGlm(t.getRotation());
      a->transform->SetPosition(ToGlm(t.getOrigin()) - q * a->com);
      a->transform->SetRotation(q);
    }
    a->movePosition.reset();
    a->moveRotation.reset();
  }
  for (Actor* a : bodies_) a->seenVersion = a->transform->version();
}

void PhysicsScene::Step(float dt, PhysicsWorld::Stats& stats) {
  using Clock = std::chrono::steady_clock;
  const auto t0 = Clock::now();
  const long long enters = enterCount_, stays = stayCount_, triggers = triggerCount_;
  if (dt != lastDt_) {
    lastDt_ = dt;
    for (Actor* a : bodies_) a->appliedDrag = -1;  // damping depends on the step
  }
  SyncIn(dt, true);
  const auto t1 = Clock::now();
  world_->stepSimulation(dt, 1, dt);
  const auto t2 = Clock::now();
  SyncOut();
  const auto t3 = Clock::now();
  CollectEvents();
  Dispatch();
  const auto t4 = Clock::now();
  const auto secs = [](auto d) { return std::chrono::duration<double>(d).count(); };
  stats.steps++;
  stats.syncSeconds += secs(t1 - t0) + secs(t3 - t2);
  stats.simulationSeconds += secs(t2 - t1);
  stats.eventSeconds += secs(t4 - t3);
  stats.contactEvents += enterCount_ - enters;
  stats.stayEvents += stayCount_ - stays;
  stats.triggerEvents += triggerCount_ - triggers;
}

// ---- joints ----------------------------------------------------------------------------------------------

void PhysicsScene::DropJointsOf(Actor& a) {
  for (JointState* s : a.joints) {
    if (s->constraint) {
      world_->removeConstraint(s->constraint.get());
      s->constraint.reset();
    }
    s->dirty = true;
  }
}

void PhysicsScene::BuildJoints() {
  for (auto& sp : joints_) {
    JointState& s = *sp;
    Joint& j = *s.joint;
    Rigidbody* own = j.GetComponent<Rigidbody>();
    Actor* a = own && own->scene_ == this ? own->actor_ : nullptr;
    Rigidbody* other = j.connectedBody.Get();
    Actor* b = other && other->scene_ == this ? other->actor_ : nullptr;
    if (a != s.a || b != s.b) s.dirty = true;
    if (!s.dirty) {
      if (s.constraint) s.constraint->setEnabled(!(s.a->appliedKinematic && (!s.b || s.b->appliedKinematic)));
      continue;
    }
    if (s.constraint) world_->removeConstraint(s.constraint.get());
    s.constraint.reset();
    if (s.a) std::erase(s.a->joints, &s);
    if (s.b) std::erase(s.b->joints, &s);
    s.a = a;
    s.b = b;
    if (a) a->joints.push_back(&s);
    if (b) b->joints.push_back(&s);
    if (!a || (other && !b) || a == b || !a->inWorld || (b && !b->inWorld)) continue;
    BuildJoint(s);
    s.dirty = false;
  }
}

void PhysicsScene::BuildJoint(JointState& s) {
  Joint& j = *s.joint;
  const Transform& t = j.transform();
  const glm::vec3 anchor = t.TransformPoint(j.anchor);
  const glm::vec3 axis =
      t.rotation() * (glm::length(j.axis) > 1e-6f ? glm::normalize(j.axis) : glm::vec3(1, 0, 0));
  const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 b = glm::normalize(glm::cross(axis, helper));
  const glm::vec3 a = glm::cross(b, axis);  // (a, b, axis) is right-handed
  // Hinges turn about the frame's z; ball joints twist about its x.
  const glm::vec3 c0 = j.kind == JointKind::Hinge ? a : axis;
  const glm::vec3 c1 = j.kind == JointKind::Hinge ? b : a;
  const glm::vec3 c2 = glm::cross(c0, c1);
  const btMatrix3x3 basis(c0.x, c1.x, c2.x, c0.y, c1.y, c2.y, c0.z, c1.z, c2.z);
  const btTransform world(basis, ToBt(anchor));
  btRigidBody& ra = *s.a->rb;
  btRigidBody& rbB = s.b ? *s.b->rb : btTypedConstraint::getFixedBody();
  const btTransform frameA = ra.getWorldTransform().inverse() * world;
  const btTransform frameB = rbB.getWorldTransform().inverse() * world;
  const float low = glm::radians(j.lowLimit), high = glm::radians(j.highLimit);
  switch (j.kind) {
    case JointKind::Hinge: {
      auto h = std::make_unique<btHingeConstraint>(ra, rbB, frameA, frameB);
      if (j.useLimits) h->setLimit(low, high);
      s.constraint = std::move(h);
      break;
    }
    case JointKind::Fixed:
      s.constraint = std::make_unique<btFixedConstraint>(ra, rbB, frameA, frameB);
      break;
    case JointKind::Ball:
      if (j.useLimits) {
        // Twist about the frame's x, swing about y and z (y must stay within 90 degrees).
        auto c = std::make_unique<btGeneric6DofSpring2Constraint>(ra, rbB, frameA, frameB);
        const float swing = glm::radians(std::clamp(j.swingLimit, 0.0f, 89.0f));
        c->setLinearLowerLimit(btVector3(0, 0, 0));
        c->setLinearUpperLimit(btVector3(0, 0, 0));
        c->setAngularLowerLimit(btVector3(low, -swing, -swing));
        c->setAngularUpperLimit(btVector3(high, swing, swing));
        s.constraint = std::move(c);
      } else {
        s.constraint =
            std::make_unique<btPoint2PointConstraint>(ra, rbB, frameA.getOrigin(), frameB.getOrigin());
      }
      break;
  }
  s.constraint->setEnabled(!(s.a->appliedKinematic && (!s.b || s.b->appliedKinematic)));
  world_->addConstraint(s.constraint.get(), !j.enableCollision);
}

// ---- contacts --------------------------------------------------------------------------------------------

Collider* PhysicsScene::ColliderAt(const Actor& a, int index) const {
  if (a.colliders.empty()) return nullptr;
  if (!a.compound) return a.colliders[0];
  if (index < 0 || index >= static_cast<int>(a.colliders.size())) return nullptr;
  return a.colliders[index];
}

void PhysicsScene::CollectEvents() {
  runs_.clear();
  rawPoints_.clear();
  // What the events need of an actor: its velocity before the step, and whether it is an awake dynamic body.
  const auto velocityOf = [](const Actor& a) {
    if (a.kind != Actor::Kind::Trigger) return a.velocityBefore;
    return a.body && a.body->actor_ ? a.body->actor_->velocityBefore : glm::vec3(0.0f);
  };
  const auto awake = [](const Actor& a, const btCollisionObject& o) {
    return a.kind == Actor::Kind::Body && o.isActive() && !a.appliedKinematic;
  };

  const int manifolds = dispatcher_->getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
    const int n = manifold->getNumContacts();
    if (n == 0) continue;
    const Actor* a = ActorOf(manifold->getBody0());
    const Actor* b = ActorOf(manifold->getBody1());
    if (!a || !b) continue;
    const bool trigger = a->kind == Actor::Kind::Trigger || b->kind == Actor::Kind::Trigger;
    const float limit = trigger ? 0.0f : kContactOffset;
    const std::size_t manifoldRuns = runs_.size();
    bool awakePair = false;
    glm::vec3 va(0.0f), vb(0.0f);
    for (int p = 0; p < n; ++p) {
      const btManifoldPoint& pt = manifold->getContactPoint(p);
      if (pt.getDistance() >= limit) continue;
      Collider* ca = ColliderAt(*a, pt.m_index0);
      Collider* cb = ColliderAt(*b, pt.m_index1);
      if (!ca || !cb || ca == cb) continue;
      const bool swapped = ca->serial_ > cb->serial_;
      if (swapped) std::swap(ca, cb);
      if (runs_.size() == manifoldRuns) {
        awakePair = awake(*a, *manifold->getBody0()) || awake(*b, *manifold->getBody1());
        va = velocityOf(*a);
        vb = velocityOf(*b);
      }
      if (runs_.size() == manifoldRuns || runs_.back().a != ca || runs_.back().b != cb) {
        runs_.push_back({ca->serial_, cb->serial_, ca, cb, static_cast<std::uint32_t>(rawPoints_.size()), 0,
                         trigger, swapped, awakePair, swapped ? va - vb : vb - va});
      }
      runs_.back().count++;
      rawPoints_.push_back(&pt);
    }
  }
  // Pairs in registration order of their colliders; points of one pair keep Bullet's order.
  std::sort(runs_.begin(), runs_.end(), [](const RawRun& x, const RawRun& y) {
    if (x.sa != y.sa) return x.sa < y.sa;
    if (x.sb != y.sb) return x.sb < y.sb;
    return x.first < y.first;
  });

  pairs_.clear();
  events_.clear();
  eventContacts_.clear();
  std::size_t prev = 0;
  for (std::size_t i = 0; i < runs_.size();) {
    const RawRun& head = runs_[i];
    std::size_t end = i + 1, points = head.count;
    while (end < runs_.size() && runs_[end].a == head.a && runs_[end].b == head.b)
      points += runs_[end++].count;
    Collider* ca = head.a;
    Collider* cb = head.b;
    const bool trigger = head.trigger;
    pairs_.push_back({head.sa, head.sb, ca, cb, trigger});
    const auto before = [&](const PairKey& k) { return k.sa != head.sa ? k.sa < head.sa : k.sb < head.sb; };
    while (prev < previousPairs_.size() && before(previousPairs_[prev])) ++prev;
    const bool known =
        prev < previousPairs_.size() && previousPairs_[prev].a == ca && previousPairs_[prev].b == cb;
    Event::Type type = Event::Type::Enter;
    bool report = true;
    if (trigger) {
      type = Event::Type::Trigger;
      report = !known;
    } else if (known) {
      type = Event::Type::Stay;
      report = head.awake;
    }
    if (report) {
      events_.push_back({type, ca, cb, eventContacts_.size(), points, head.relativeVelocity});
      if (!trigger)
        for (std::size_t r = i; r < end; ++r) {
          const RawRun& run = runs_[r];
          for (std::uint32_t k = run.first; k < run.first + run.count; ++k) {
            const btManifoldPoint& pt = *rawPoints_[k];
            ContactPoint& cp = eventContacts_.emplace_back();
            cp.point = ToGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            cp.normal = ToGlm(pt.m_normalWorldOnB);  // on b, towards a
            if (run.swapped) cp.normal = -cp.normal;
            cp.separation = pt.getDistance();
            cp.thisCollider = ca;
            cp.otherCollider = cb;
          }
        }
    }
    i = end;
  }
  std::swap(pairs_, previousPairs_);
}

bool PhysicsScene::Ignores(const std::vector<IgnoredPair>& ignored, const Collider& a, const Collider& b) {
  const IgnoredPair key = &a < &b ? IgnoredPair{&a, &b} : IgnoredPair{&b, &a};
  return std::find(ignored.begin(), ignored.end(), key) != ignored.end();
}

void PhysicsScene::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
  if (&a == &b || Ignores(ignored_, a, b) == ignore) return;
  const IgnoredPair key = &a < &b ? IgnoredPair{&a, &b} : IgnoredPair{&b, &a};
  if (ignore)
    ignored_.push_back(key);
  else
    std::erase(ignored_, key);
  // Pairs already found by the broadphase are dropped (or found again) now, not when the two next part.
  const Actor* x = a.actor_;
  const Actor* y = b.actor_;
  if (!x || !y || x == y || !x->inWorld || !y->inWorld) return;
  btBroadphaseProxy* px = x->rb->getBroadphaseHandle();
  btBroadphaseProxy* py = y->rb->getBroadphaseHandle();
  btOverlappingPairCache* cache = world_->getPairCache();
  if (ignore) {
    cache->removeOverlappingPair(px, py, dispatcher_.get());
  } else if (!cache->findPair(px, py) &&
             TestAabbAgainstAabb2(px->m_aabbMin, px->m_aabbMax, py->m_aabbMin, py->m_aabbMax)) {
    cache->addOverlappingPair(px, py);
  }
}

void PhysicsScene::PurgePairs(const Collider& c) {
  std::erase_if(previousPairs_, [&](const PairKey& k) { return k.a == &c || k.b == &c; });
}

void PhysicsScene::Dispatch() {
  // Callbacks may register, remove or change anything; events_ holds copies, so only guard against
  // a nested dispatch and colliders gone from the world.
  if (dispatching_) return;
  dispatching_ = true;
  // Swapped, not moved, so both keep their storage from step to step.
  std::swap(events_, dispatchEvents_);
  std::swap(eventContacts_, dispatchContacts_);
  events_.clear();
  eventContacts_.clear();
  const std::vector<Event>& events = dispatchEvents_;
  const std::vector<ContactPoint>& contacts = dispatchContacts_;

  // The objects whose components hear about a collider: its own and its body's.
  const auto objectsOf = [](Collider& self, GameObject*(&objects)[2]) {
    objects[0] = &self.gameObject();
    objects[1] = nullptr;
    if (self.actor_ && self.actor_->body && &self.actor_->body->gameObject() != objects[0])
      objects[1] = &self.actor_->body->gameObject();
  };
  // Components that do not override a hook would do nothing in it: they are skipped.
  const auto listens = [&](Collider& self, std::uint8_t hook) {
    GameObject* objects[2];
    objectsOf(self, objects);
    for (GameObject* o : objects)
      if (o)
        for (const auto& comp : o->components())
          if (comp->contactHooks() & hook) return true;
    return false;
  };
  const auto deliver = [&](Collider& self, std::uint8_t hook, const auto& call) {
    GameObject* objects[2];
    objectsOf(self, objects);
    for (GameObject* o : objects) {
      if (!o) continue;
      const auto& list = o->components();
      for (std::size_t k = 0; k < list.size(); ++k) {
        Component* comp = list[k].get();
        if (!(comp->contactHooks() & hook) || !comp->isActiveAndEnabled()) continue;
        call(*o, *comp);
      }
    }
  };

  for (const Event& e : events) {
    if (e.a->scene_ != this || e.b->scene_ != this) continue;
    if (e.type == Event::Type::Trigger) {
      ++triggerCount_;
      deliver(*e.a, Component::kTriggerEnter, [&](GameObject& o, Component& c) {
        World::Guard(&o, "OnTriggerEnter", [&] { c.OnTriggerEnter(*e.b); });
      });
      if (e.b->scene_ == this)
        deliver(*e.b, Component::kTriggerEnter, [&](GameObject& o, Component& c) {
          World::Guard(&o, "OnTriggerEnter", [&] { c.OnTriggerEnter(*e.a); });
        });
      continue;
    }
    const bool enter = e.type == Event::Type::Enter;
    (enter ? enterCount_ : stayCount_)++;
    for (int side = 0; side < 2; ++side) {
      Collider& self = side == 0 ? *e.a : *e.b;
      Collider& other = side == 0 ? *e.b : *e.a;
      const std::uint8_t hook = enter ? Component::kCollisionEnter : Component::kCollisionStay;
      if (self.scene_ != this || !listens(self, hook)) continue;
      scratch_.gameObject = &other.gameObject();
      scratch_.collider = &other;
      scratch_.rigidbody = other.actor_ ? other.actor_->body : nullptr;
      scratch_.relativeVelocity = side == 0 ? e.relativeVelocity : -e.relativeVelocity;
      scratch_.contacts.assign(contacts.begin() + e.first, contacts.begin() + e.first + e.count);
      if (side == 1)
        for (ContactPoint& p : scratch_.contacts) {
          p.normal = -p.normal;
          std::swap(p.thisCollider, p.otherCollider);
        }
      const Collision& collision = scratch_;
      deliver(self, hook, [&](GameObject& o, Component& c) {
        if (enter)
          World::Guard(&o, "OnCollisionEnter", [&] { c.OnCollisionEnter(collision); });
        else
          World::Guard(&o, "OnCollisionStay", [&] { c.OnCollisionStay(collision); });
      });
    }
  }
  dispatching_ = false;
}

// ---- queries ---------------------------------------------------------------------------------------------

namespace {
struct NearestRay : btCollisionWorld::ClosestRayResultCallback {
  NearestRay(const btVector3& from, const btVector3& to, bool triggers)
      : ClosestRayResultCallback(from, to), hitTriggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return hitTriggers || o->hasContactResponse();
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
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
  if (!(len > 0) || !(maxDistance > 0)) return std::nullopt;
  SyncIn(lastDt_, false);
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
  hit.distance = cb.m_closestHitFraction * reach;
  return hit;
}

}  // namespace ck::detail
