#pragma once

#include <limits>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ck {

class Rigidbody;
namespace detail {
class PhysicsScene;
struct JointState;
}  // namespace detail

/// The ways a Joint may turn.
enum class JointKind {
  Ball,   // turns freely about the anchor (within swingLimit and the twist limits when useLimits)
  Hinge,  // turns about `axis` only (between lowLimit and highLimit when useLimits)
  Fixed,  // welded
};

/// Joins this object's Rigidbody to `connectedBody` (or to the world) at `anchor`. The joint is made from
/// the pose the two bodies have when it first takes effect, and made again from the current pose when
/// either body turns from kinematic to dynamic, so a figure posed by animation falls from that pose.
class Joint : public Component {
 public:
  ~Joint() override;
  std::string_view TypeName() const override { return "Joint"; }

  JointKind kind = JointKind::Ball;
  Ref<Rigidbody> connectedBody;      // empty: held in place in the world
  glm::vec3 anchor{0.0f};            // this object's local space
  glm::vec3 axis{1.0f, 0.0f, 0.0f};  // this object's local space; the hinge axis, a ball joint's twist axis
  bool useLimits = false;
  float lowLimit = -45.0f;       // degrees: hinge angle, or a ball joint's twist
  float highLimit = 45.0f;       // degrees
  float swingLimit = 45.0f;      // degrees: a ball joint's cone half-angle around `axis`
  bool enableCollision = false;  // whether the two joined bodies collide with each other

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::PhysicsScene;
  detail::PhysicsScene* scene_ = nullptr;
  detail::JointState* state_ = nullptr;
};

}  // namespace ck
