// The step: poses in, Bullet steps, poses out.
#include "engine/physics/detail/PhysicsScene.h"

#include <algorithm>
#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsSceneShared.h"

namespace ck::detail {

void PhysicsScene::SortBodies() {
  // A body re-parented since the last step (a ball picked up by a figure) has a new depth: parents must
  // still be written out before their children, or a child's pose is read through a stale parent.
  for (Actor* a : bodies_) {
    const int depth = depthOf(*a->transform);
    if (depth == a->depth) continue;
    a->depth = depth;
    bodiesUnsorted_ = true;
  }
  if (!bodiesUnsorted_) return;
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
  RecordStepFrom();
  const auto t1 = Clock::now();
  world_->stepSimulation(dt, 1, dt);
  const auto t2 = Clock::now();
  SyncOut();
  RecordStepTo();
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

}  // namespace ck::detail
