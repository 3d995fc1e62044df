#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ck {
class Animator;
class BoxCollider;
class ComponentRegistry;
class Rigidbody;
}  // namespace ck

namespace curvekick {

/// Base of every figure that collapses like a rag doll. The figure is a skeleton of bone bodies joined
/// to each other under the figure's object, which carries the animator and a box collider around the
/// whole figure (its standing body). Standing, the bones are kinematic and follow the animation; a ball
/// hitting the standing body makes the figure fall: the animation stops, the bones turn dynamic and an
/// upward impulse on the hand body throws the figure.
class RagdollableEnemy : public ck::Component {
 public:
  ck::Ref<ck::Rigidbody> handrigidbody;             ///< the bone body that receives the throwing impulses
  float Power = 20.0f;                              ///< upward impulse when the figure falls (N·s)
  ck::Ref<ck::Animator> animator;                   ///< the figure's animation controller; at creation
  std::vector<ck::Ref<ck::Rigidbody>> rigidbodies;  ///< every body on the figure and its active descendants
  ck::Ref<ck::BoxCollider> boxCollider;             ///< the standing body, on the figure's own object

  /// Sets the kinematic flag of every bone body; a body on the figure's own object keeps its scene state.
  void SetAllRigidKinematic(bool isKinematic);

  /// The creation step: collects the bodies and makes the bones kinematic.
  void Awake() override;
  /// The collision reaction: a ball makes the figure fall.
  void OnCollisionEnter(const ck::Collision& collision) override;

  static void Register(ck::ComponentRegistry& registry);

 protected:
  RagdollableEnemy() = default;

  /// The fall: standing body off, bones dynamic, impulse of world up × Power on the hand body, animation off.
  /// The bones turn dynamic before the impulse so that it always acts.
  void Ragdolled();
  /// Gives the hand body an impulse (nothing without a hand body).
  void PushHand(const glm::vec3& impulse);
};

}  // namespace curvekick
