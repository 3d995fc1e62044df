#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/detail/ShapeDesc.h"

namespace ck {
class Collider;
class Rigidbody;
class Transform;
}  // namespace ck

namespace ck::detail {

struct JointState;

/// One Bullet object: a body (its solid colliders as one shape), a static collider, or a trigger
/// collider (its own object, so it never pushes; `body` is the body it belongs to, if any).
struct Actor {
  enum class Kind { Static, Body, Trigger };
  // Read for every contact after each step: kept together at the front.
  Kind kind = Kind::Static;
  bool appliedKinematic = false;
  glm::vec3 velocityBefore{0.0f};
  Rigidbody* body = nullptr;         // Body: the body; Trigger: its owner body or nullptr
  Transform* transform = nullptr;    // whose pose the Bullet object follows
  std::vector<Collider*> colliders;  // Body: solid colliders (compound children in order); else one
  std::vector<ShapeDesc> descs;      // the shapes as last built, parallel to colliders
  std::vector<glm::vec3> scales;     // collider objects' lossy scales as last read

  std::unique_ptr<btRigidBody> rb;
  std::unique_ptr<btCollisionShape> shape;  // top shape: direct, compound or empty
  std::vector<std::unique_ptr<btCollisionShape>> children;
  btCompoundShape* compound = nullptr;  // = shape when it is a compound
  std::vector<btTransform> childPoses;  // relative to the centre of mass, as built

  glm::vec3 com{0.0f};  // centre of mass in the transform's (unscaled, rotated) frame
  bool shapeDirty = true;
  bool inWorld = false;
  int group = 0, mask = 0;

  unsigned long long seenVersion = ~0ull;  // transform version after our last read or write
  btTransform lastStepPose = btTransform::getIdentity();
  bool lastStepPoseValid = false;
  bool moving = false;  // kinematic or static moved in the last step
  bool everMoved = false;
  bool wasActive = false;
  int depth = 0;

  // Applied body settings, to notice changes of the Rigidbody's fields.
  float appliedMass = -1, appliedDrag = -1, appliedAngularDrag = -1, appliedSleep = -1;
  bool appliedGravity = true, appliedContinuous = false, appliedFreeze = false;

  // Requests for the next step.
  std::optional<glm::vec3> movePosition;
  std::optional<glm::quat> moveRotation;
  unsigned long long moveVersion = 0;
  btVector3 heldLinear{0, 0, 0};  // velocity changes given while kinematic
  btVector3 heldAngular{0, 0, 0};

  std::vector<JointState*> joints;

  // Body poses around the last step, world, for drawing between steps (PhysicsSceneRenderPoses.cpp).
  glm::vec3 stepFromPosition{0.0f}, stepToPosition{0.0f};
  glm::quat stepFromRotation{1, 0, 0, 0}, stepToRotation{1, 0, 0, 0};
  bool stepPosesValid = false;
};

}  // namespace ck::detail
