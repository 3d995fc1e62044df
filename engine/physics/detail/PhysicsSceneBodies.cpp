// Bodies and colliders: registration, actors, shapes and body settings.
#include "engine/physics/detail/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsSceneShared.h"

namespace ck::detail {

namespace {

// Collision filter groups. Static colliders never meet static or kinematic ones; a trigger meets
// anything a body is part of.
constexpr int kDynamic = 1, kKinematic = 2, kStatic = 4, kBodyTrigger = 8, kStaticTrigger = 16;
// Every bit is set, so as a mask it accepts all groups.
constexpr int kAll = -1;

// Per-step velocity factor of a drag value, as Bullet's damping (applied as (1 - d)^dt).
float DampingOf(float drag, float dt) {
  // Solves keep = (1 - d)^dt for d. With drag 1 and dt 0.02, keep is 1 / 1.02 = 0.980 and d = 1 -
  // 0.980^50, about 0.63. Dividing by 1 + drag * dt keeps the factor positive however large the
  // drag is. dt must be above zero.
  if (drag <= 0) return 0;
  const float keep = 1.0f / (1.0f + drag * dt);
  return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

// Bullet measures a capsule's height between the centres of its caps, so halfHeight is doubled; an
// axis other than 0 or 2 gives a capsule along y. The floor on the box's half extents leaves a
// flat box a little thickness.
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

// ---- registration -------------------------------------------------------------------------------------

void PhysicsScene::AddCollider(Collider& c) {
  // Only queues the collider: ResolvePending finds its owner and gives it an actor later. The
  // rising serial gives pairs an order that does not depend on addresses.
  c.scene_ = this;
  c.serial_ = ++nextSerial_;
  colliders_.push_back(&c);
  pending_.push_back(&c);
}

// Takes the collider out of every list that holds its address, so none keeps a dangling pointer.
// Detach needs scene data still in place and may destroy the collider's actor.
void PhysicsScene::RemoveCollider(Collider& c) {
  Detach(c);
  std::erase(pending_, &c);
  std::erase(colliders_, &c);
  PurgePairs(c);
  std::erase_if(ignored_, [&](const IgnoredPair& p) { return p.first == &c || p.second == &c; });
  c.scene_ = nullptr;
}

// scene_ is set before the search below because FindOwner counts only bodies registered with this
// scene.
void PhysicsScene::AddBody(Rigidbody& b) {
  b.scene_ = this;
  rigidbodies_.push_back(&b);
  Actor& a = NewActor(Actor::Kind::Body, b.transform(), &b);
  b.actor_ = &a;
  // Hands over the velocities set or saved while the body was out of the world.
  a.rb->setLinearVelocity(ToBt(b.shadowVelocity_));
  a.rb->setAngularVelocity(ToBt(b.shadowAngularVelocity_));
  // Colliders below this body that now belong to it move over.
  for (Collider* c : b.gameObject().GetComponentsInChildren<Collider>(true)) {
    // Skips colliders of a nested body, whose nearest owner is that body, and those not registered
    // here.
    if (c->scene_ != this || FindOwner(*c, nullptr) != &b) continue;
    Detach(*c);
    // A collider still waiting from AddCollider is already in the queue and must not be added
    // twice.
    if (std::find(pending_.begin(), pending_.end(), c) == pending_.end()) pending_.push_back(c);
  }
}

// Saves the velocities for a later AddBody, then clears scene_ so that FindOwner passes over this
// body when its colliders are resolved again.
void PhysicsScene::RemoveBody(Rigidbody& b) {
  Actor* a = b.actor_;
  b.shadowVelocity_ = ToGlm(a->rb->getLinearVelocity());
  b.shadowAngularVelocity_ = ToGlm(a->rb->getAngularVelocity());
  std::erase(rigidbodies_, &b);
  b.scene_ = nullptr;
  b.actor_ = nullptr;
  // Its colliders and triggers look for a new owner before the next step.
  std::vector<Collider*> orphans = a->colliders;
  // Gathers the triggers before detaching them, because Detach destroys a trigger's actor and so
  // changes actors_ during the loop.
  for (auto& other : actors_)
    if (other->kind == Actor::Kind::Trigger && other->body == &b) orphans.push_back(other->colliders[0]);
  for (Collider* c : orphans) {
    Detach(*c);
    PurgePairs(*c);
    pending_.push_back(c);
  }
  // Comes last: the loop above still reaches this actor through the colliders' actor_ pointers.
  DestroyActor(*a);
}

// No constraint is made here. The new state starts dirty, which marks it for building before the
// next step.
void PhysicsScene::AddJoint(Joint& j) {
  auto s = std::make_unique<JointState>();
  s->joint = &j;
  j.scene_ = this;
  j.state_ = s.get();
  joints_.push_back(std::move(s));
}

// The constraint leaves the world and both actors forget the state before erase_if frees it;
// afterwards s is dangling.
void PhysicsScene::RemoveJoint(Joint& j) {
  JointState* s = j.state_;
  if (s->constraint) world_->removeConstraint(s->constraint.get());
  if (s->a) std::erase(s->a->joints, s);
  if (s->b) std::erase(s->b->joints, s);
  std::erase_if(joints_, [&](const std::unique_ptr<JointState>& p) { return p.get() == s; });
  j.scene_ = nullptr;
  j.state_ = nullptr;
}

// Makes an actor with an empty shape and zero mass, outside the Bullet world. Refresh later builds
// the shape, applies the settings and adds it. The returned reference survives growth of actors_,
// since the vector holds pointers.
Actor& PhysicsScene::NewActor(Actor::Kind kind, Transform& follow, Rigidbody* body) {
  auto a = std::make_unique<Actor>();
  a->kind = kind;
  a->transform = &follow;
  a->body = body;
  a->shape = std::make_unique<btEmptyShape>();
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, a->shape.get());
  a->rb = std::make_unique<btRigidBody>(info);
  // Leads from a Bullet object back to its actor, as the overlap filter needs.
  a->rb->setUserPointer(a.get());
  a->rb->setWorldTransform(PoseOf(follow));
  // Without this flag Bullet does not call CombineMaterials for the object's contacts.
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (kind == Actor::Kind::Trigger) {
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Bullet skips a pair when both objects are inactive, so an awake trigger goes on noticing a
    // body that sleeps inside it.
    a->rb->setActivationState(DISABLE_DEACTIVATION);
  }
  a->rb->setCollisionFlags(a->rb->getCollisionFlags() | flags);
  // Keeps addRigidBody from overwriting the body's own gravity, which ApplyBodySettings sets from
  // useGravity.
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

// Joints that used this actor lose their pointer to it and are marked to be made again. The last
// line frees the actor, so the caller must not use the reference afterwards.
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

// Two actors meet when each one's group is in the other's mask. A static collider (group 4, mask 1
// | 8 = 9) meets a dynamic body (group 1), but 2 & 9 is 0, so it does not meet a kinematic one.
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
  // Constraints refer to the Bullet body, so they go before it leaves the world.
  DropJointsOf(a);
  world_->removeRigidBody(a.rb.get());
  a.inWorld = false;
}

// A body lives on with a shape to rebuild, while a static or trigger actor exists for this one
// collider and is destroyed with the link. The collider is not queued here; a caller that wants a
// new actor for it adds it to pending_.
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

// Walks up from the collider's own object and returns the nearest registered body, or nullptr for
// a static collider.
Rigidbody* PhysicsScene::FindOwner(const Collider& c, const Rigidbody* excluding) const {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    if (Rigidbody* b = t->gameObject().GetComponent<Rigidbody>())
      if (b->scene_ == this && b != excluding) return b;
  return nullptr;
}

// A collider still waiting has no actor, so the search gives the answer ResolvePending would
// reach.
Rigidbody* PhysicsScene::OwnerOf(const Collider& c) const {
  if (c.actor_) return c.actor_->body;
  return FindOwner(c, nullptr);
}

void PhysicsScene::ResolvePending() {
  if (pending_.empty()) return;
  // The queue is emptied before the loop so that it can take new entries. A collider that has left
  // or already has an actor is skipped.
  std::vector<Collider*> list = std::move(pending_);
  pending_.clear();
  for (Collider* c : list) {
    if (c->scene_ != this || c->actor_) continue;
    Rigidbody* owner = FindOwner(*c, nullptr);
    // A trigger gets its own actor even below a body, while solid colliders join the body's shape.
    // Shapes are not built here; Refresh does that.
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
  // Compares what the colliders describe now with what was last built, so changed fields are
  // noticed without setters. The size test also guards the indexing into descs and scales below.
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
  // Comes first because the clears below free child shapes that Bullet would still be using. The
  // caller adds the actor back once the new shape is in place.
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
    // The shape's centre in the actor's unscaled frame: for an unrotated body at x = 10 and a
    // collider centred at x = 12 it is 2.
    const glm::vec3 centre = rootInv * (ct.position() + ct.rotation() * d.center - rootPos);
    rel.emplace_back(ToBt(rootInv * ct.rotation()), ToBt(centre));
    // The floor keeps the total above zero for the division that gives the centre of mass.
    const float v = std::max(d.Volume(), 1e-9f);
    volume += v;
    weighted += centre * v;
  }

  // A lone collider centred on the actor's own transform needs no compound, and its centre of mass
  // stays at the origin.
  const bool direct = a.colliders.size() == 1 && &a.colliders[0]->transform() == a.transform &&
                      a.descs[0].center == glm::vec3(0.0f);
  if (a.colliders.empty()) {
    a.shape = std::make_unique<btEmptyShape>();
  } else if (direct) {
    a.shape = MakeShape(a.descs[0]);
    a.shape->setUserPointer(a.colliders[0]);
    a.colliders[0]->child_ = -1;
  } else {
    // Weights each centre by volume, as if the density were even. Volumes 1 and 3 at x = 0 and x =
    // 4 give 12 / 4 = 3, and the children are then placed at -3 and 1, because Bullet turns a body
    // about its own origin. Static and trigger actors keep their origin on the transform.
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
  // Bullet derives a kinematic body's velocity from the difference between these two poses, so a
  // shifted centre of mass would otherwise count as motion.
  a.rb->setInterpolationWorldTransform(a.rb->getWorldTransform());
  if (a.colliders.size() == 1) {
    a.rb->setFriction(a.colliders[0]->material.friction);
    a.rb->setRestitution(a.colliders[0]->material.bounciness);
  }
  a.shapeDirty = false;
  // Constraint frames are relative to the Bullet body's origin, which the rebuild may have moved.
  for (JointState* s : a.joints) s->dirty = true;
}

// Compares each field with the value last applied and passes on only what differs. A rebuilt shape
// also renews what depends on it, such as the inertia and the sweep sizes.
void PhysicsScene::ApplyBodySettings(Actor& a, bool shapeRebuilt) {
  Rigidbody& b = *a.body;
  const float mass = std::max(b.mass, 1e-4f);
  const bool kinematicChanged = b.isKinematic != a.appliedKinematic;
  const bool becameDynamic = kinematicChanged && !b.isKinematic;
  // Group and mask are given to Bullet on insertion, so a switch between kinematic and dynamic
  // needs the body taken out and added again below.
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
    // setMassProps changes the local inertia; this brings the world tensor that torques use up to
    // date.
    rb.updateInertiaTensor();
    a.appliedMass = mass;
    a.appliedKinematic = b.isKinematic;
  }
  if (shapeRebuilt || kinematicChanged || b.useGravity != a.appliedGravity) {
    // Follows setMassProps because Bullet turns the acceleration into a force with the current
    // mass.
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
    // Half the shortest side of the shape's bounds. A cube of side 1 gives 0.5: a step that moves
    // it more than 0.25 is swept, with a sphere of radius 0.4 that fits inside the shape. A zero
    // threshold switches the sweep off.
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
      // Cleared so that a later switch to dynamic does not add the same changes again.
      a.heldLinear.setZero();
      a.heldAngular.setZero();
      // The forced call replaces even a state that disables deactivation, which setActivationState
      // would leave alone.
      a.rb->forceActivationState(ACTIVE_TAG);
      a.rb->activate(true);
    }
  }
  // Done last so that group and mask follow the new appliedKinematic. It does nothing when the
  // body never left the world.
  AddToWorld(a);
}

void PhysicsScene::Refresh(Actor& a) {
  bool rebuilt = false;
  if (a.shapeDirty || ShapeChanged(a)) {
    if (a.kind != Actor::Kind::Body && !a.colliders.empty() &&
        a.colliders[0]->isTrigger != (a.kind == Actor::Kind::Trigger)) {
      // A collider turned into a trigger (or back): it needs another kind of actor.
      Collider* c = a.colliders[0];
      // Detach destroys this actor, so a must not be touched after it; hence the return.
      Detach(*c);
      PurgePairs(*c);
      pending_.push_back(c);
      return;
    }
    if (a.kind == Actor::Kind::Body) {
      // Collected first because Detach erases from a.colliders, which would upset the loop.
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

// The body must be registered. The first pass lets waiting colliders join before the shape is
// built. The actor returned is the body's own, which Refresh does not replace.
Actor& PhysicsScene::Prepare(Rigidbody& b) {
  ResolvePending();
  Refresh(*b.actor_);
  ResolvePending();  // colliders that turned into triggers
  return *b.actor_;
}

// Follows colliders on child objects that moved relative to the body, without a rebuild: the
// centre of mass and inertia stay as last built. The actor must be refreshed first, since descs
// and childPoses are indexed by the current colliders.
void PhysicsScene::UpdateChildPoses(Actor& a) {
  if (!a.compound || a.kind != Actor::Kind::Body) return;
  const glm::vec3 rootPos = a.transform->position();
  const glm::quat rootInv = glm::inverse(a.transform->rotation());
  bool changed = false;
  for (std::size_t i = 0; i < a.colliders.size(); ++i) {
    const Transform& ct = a.colliders[i]->transform();
    // A collider on the body's own object cannot move relative to it.
    if (&ct == a.transform) continue;
    const glm::vec3 centre = rootInv * (ct.position() + ct.rotation() * a.descs[i].center - rootPos) - a.com;
    btTransform pose(ToBt(rootInv * ct.rotation()), ToBt(centre));
    if (!SamePose(pose, a.childPoses[i])) {
      a.childPoses[i] = pose;
      // Passing false puts off the bounds update, which is then done once after the loop rather
      // than for each child.
      a.compound->updateChildTransform(static_cast<int>(i), pose, false);
      changed = true;
    }
  }
  if (changed) a.compound->recalculateLocalAabb();
}

}  // namespace ck::detail
