/*
 * Carries a component's velocity, force and pose calls to the Bullet body in its Actor. While the
 * body is registered, the velocity and force calls first run PhysicsScene::Prepare, so that
 * waiting colliders and changed fields count before Bullet is touched; the getters read the
 * current state as it is. Out of the world, velocities live in the shadow fields, forces are
 * dropped and moves go straight to the transform.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace ck {

using detail::ToBt;
using detail::ToGlm;

Rigidbody::Rigidbody(const Desc& d)
    : mass(d.mass),
      drag(d.drag),
      angularDrag(d.angularDrag),
      useGravity(d.useGravity),
      isKinematic(d.isKinematic),
      continuous(d.continuous),
      freezeRotation(d.freezeRotation),
      sleepThreshold(d.sleepThreshold) {}

Rigidbody::~Rigidbody() {
  // A scene destroyed first has already cleared scene_, so the test also covers that order of
  // teardown.
  if (scene_) scene_->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
  // AddBody does not look for an earlier registration; without this test a second call would make
  // a second actor.
  if (!scene_) Physics::World().scene().AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (scene_) scene_->RemoveBody(*this);
}

glm::vec3 Rigidbody::velocity() const {
  return actor_ ? ToGlm(actor_->rb->getLinearVelocity()) : shadowVelocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
  if (!scene_) {
    shadowVelocity_ = v;
    return;
  }
  // Prepare comes before the kinematic test because it is what brings appliedKinematic in line
  // with the isKinematic field.
  detail::Actor& a = scene_->Prepare(*this);
  if (a.appliedKinematic) return;
  a.rb->setLinearVelocity(ToBt(v));
  // Bullet does not move a sleeping body, so the new velocity would have no effect without waking
  // it.
  a.rb->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  return actor_ ? ToGlm(actor_->rb->getAngularVelocity()) : shadowAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  if (!scene_) {
    shadowAngularVelocity_ = w;
    return;
  }
  detail::Actor& a = scene_->Prepare(*this);
  if (a.appliedKinematic) return;
  a.rb->setAngularVelocity(ToBt(w));
  a.rb->activate(true);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (!scene_) return;
  detail::Actor& a = scene_->Prepare(*this);
  btRigidBody& rb = *a.rb;
  const btVector3 f = ToBt(force);
  if (a.appliedKinematic) {
    // The Bullet body has zero mass while kinematic, so the mass field is used, with the same
    // floor as in ApplyBodySettings. An impulse of 2 on a mass of 0.5 holds back 4 m/s. Force and
    // Acceleration are dropped.
    if (mode == ForceMode::Impulse) a.heldLinear += f / std::max(mass, 1e-4f);
    if (mode == ForceMode::VelocityChange) a.heldLinear += f;
    return;
  }
  switch (mode) {
    case ForceMode::Force:
      rb.applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides the force by the mass it was given, which is appliedMass, so the two cancel
      // and f remains as the acceleration.
      rb.applyCentralForce(f * a.appliedMass);
      break;
    case ForceMode::Impulse:
      rb.applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      rb.setLinearVelocity(rb.getLinearVelocity() + f * rb.getLinearFactor());
      break;
  }
  rb.activate(true);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
  // This call goes first because its Prepare may rebuild the shape and move the centre of mass
  // that the arm is measured from.
  AddForce(force, mode);
  if (!scene_) return;
  const glm::vec3 arm = position - worldCenterOfMass();
  AddTorque(glm::cross(arm, force), mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (!scene_) return;
  detail::Actor& a = scene_->Prepare(*this);
  btRigidBody& rb = *a.rb;
  const btVector3 t = ToBt(torque);
  if (a.appliedKinematic) {
    const btVector3 dw = mode == ForceMode::Impulse ? rb.getInvInertiaTensorWorld() * t : t;
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange) a.heldAngular += dw;
    return;
  }
  switch (mode) {
    case ForceMode::Force:
      rb.applyTorque(t);
      break;
    case ForceMode::Acceleration: {
      // torque = I * alpha, with I the world inertia tensor (zero where the body cannot turn).
      const btMatrix3x3& inv = rb.getInvInertiaTensorWorld();
      if (inv.determinant() != 0) rb.applyTorque(inv.inverse() * t);
      break;
    }
    case ForceMode::Impulse:
      rb.applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      // The angular factor is zero under freezeRotation, so the change vanishes there.
      rb.setAngularVelocity(rb.getAngularVelocity() + t * rb.getAngularFactor());
      break;
  }
  rb.activate(true);
}

void Rigidbody::MovePosition(const glm::vec3& p) {
  if (!actor_) {
    transform().SetPosition(p);
    return;
  }
  // A later request before the step replaces this one. The transform's version is stored with it
  // so that a direct change made afterwards can be told apart.
  actor_->movePosition = p;
  actor_->moveVersion = transform().version();
}

void Rigidbody::MoveRotation(const glm::quat& q) {
  if (!actor_) {
    transform().SetRotation(q);
    return;
  }
  actor_->moveRotation = glm::normalize(q);
  actor_->moveVersion = transform().version();
}

glm::vec3 Rigidbody::position() const {
  // A waiting move already counts as the position, so worldCenterOfMass uses it too.
  return actor_ && actor_->movePosition ? *actor_->movePosition : transform().position();
}

glm::quat Rigidbody::rotation() const {
  return actor_ && actor_->moveRotation ? *actor_->moveRotation : transform().rotation();
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  const glm::vec3 com = actor_ ? actor_->com : glm::vec3(0.0f);
  return position() + rotation() * com;
}

bool Rigidbody::IsSleeping() const {
  return actor_ && !actor_->appliedKinematic && actor_->inWorld && !actor_->rb->isActive();
}

void Rigidbody::Sleep() {
  if (!scene_) return;
  detail::Actor& a = scene_->Prepare(*this);
  if (a.appliedKinematic) return;
  // Clearing both velocities keeps the old motion from resuming when the body wakes.
  a.rb->setLinearVelocity(btVector3(0, 0, 0));
  a.rb->setAngularVelocity(btVector3(0, 0, 0));
  a.rb->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (actor_) actor_->rb->activate(true);
}

}  // namespace ck
