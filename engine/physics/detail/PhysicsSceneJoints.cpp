// Joints: Bullet constraints built from Joint components.
#include "engine/physics/detail/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsSceneShared.h"

namespace ck::detail {

// Takes the actor's constraints out of the world before its body changes or goes away. The joints
// stay linked and are marked dirty, so BuildJoints makes them again.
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
    // A body that gained, lost or replaced its actor makes the old constraint useless, since that
    // refers to the earlier btRigidBody.
    if (a != s.a || b != s.b) s.dirty = true;
    if (!s.dirty) {
      // With no dynamic body on either side there is nothing to solve, so the constraint is
      // switched off but kept.
      if (s.constraint) s.constraint->setEnabled(!(s.a->appliedKinematic && (!s.b || s.b->appliedKinematic)));
      continue;
    }
    // The world holds a plain pointer, so the constraint must leave it before being freed.
    if (s.constraint) world_->removeConstraint(s.constraint.get());
    s.constraint.reset();
    if (s.a) std::erase(s.a->joints, &s);
    if (s.b) std::erase(s.b->joints, &s);
    s.a = a;
    s.b = b;
    if (a) a->joints.push_back(&s);
    if (b) b->joints.push_back(&s);
    // A joint that cannot be built yet stays dirty and is tried again on the next call. A
    // connected body without an actor here means waiting; no connected body at all means a joint
    // to the world.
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
  // The helper must not be parallel to the axis or the cross product vanishes. For the axis (0, 1,
  // 0) the helper is x.
  const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 b = glm::normalize(glm::cross(axis, helper));
  const glm::vec3 a = glm::cross(b, axis);  // (a, b, axis) is right-handed
  // Hinges turn about the frame's z; ball joints twist about its x.
  const glm::vec3 c0 = j.kind == JointKind::Hinge ? a : axis;
  const glm::vec3 c1 = j.kind == JointKind::Hinge ? b : a;
  // For a hinge this gives the joint axis itself, for a ball joint b.
  const glm::vec3 c2 = glm::cross(c0, c1);
  // btMatrix3x3 takes its values row by row, so the three axes end up as columns.
  const btMatrix3x3 basis(c0.x, c1.x, c2.x, c0.y, c1.y, c2.y, c0.z, c1.z, c2.z);
  const btTransform world(basis, ToBt(anchor));
  btRigidBody& ra = *s.a->rb;
  btRigidBody& rbB = s.b ? *s.b->rb : btTypedConstraint::getFixedBody();
  // Both frames describe the same world frame as seen from each body, so the pose at build time is
  // the joint's zero position.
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
        // Limits outside the range are clamped: 120 degrees becomes 89 and a negative value 0.
        const float swing = glm::radians(std::clamp(j.swingLimit, 0.0f, 89.0f));
        // Equal lower and upper limits lock the three linear axes, which holds the anchors
        // together.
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
  // Bullet's second argument disables collision between the linked bodies, hence the negation.
  world_->addConstraint(s.constraint.get(), !j.enableCollision);
}

}  // namespace ck::detail
