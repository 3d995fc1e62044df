#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace ck {
class ComponentRegistry;
class LineRenderer;
class MeshRenderer;
class Rigidbody;
class SphereCollider;
}  // namespace ck

namespace curvekick {

class Goal;

/// A fuse bomb beside a goal: from creation a flame runs the drawn fuse hinge by hinge, from the last
/// child of the fuse object to the first (the bomb end); when it arrives the bomb explodes, throws the
/// goal away with an impulse and a spin, and the goal no longer clears the stage.
class Fuse : public ck::Component {
 public:
  /// Burn-time parameter: each segment lasts animationDuration / pointsCount (seconds, game time).
  float animationDuration = 5.0f;
  /// The explosion effect, inactive until the explosion.
  ck::Ref<ck::GameObject> ExplodeObject;
  /// The goal's body, thrown by the explosion; its object carries the Goal.
  ck::Ref<ck::Rigidbody> explodableGoal;
  /// The flame that runs along the fuse.
  ck::Ref<ck::Transform> Fire;
  /// The bomb's visible mesh, hidden at the explosion.
  ck::Ref<ck::MeshRenderer> BombMesh;
  /// Strength of the explosion's impulse and spin (N·s).
  float ExplodePower = 0.0f;
  /// The bomb's collider, switched off at the explosion.
  ck::Ref<ck::SphereCollider> sphereCollider;

  /// Raised once when the flame reaches the bomb end; Explode is its first listener.
  ck::Event<> onExplodeStart;
  /// World positions of the fuse object's direct children, in child order (hinge 0 is the bomb end).
  std::vector<glm::vec3> Hinges;
  /// The line on the fuse object that draws the fuse (world coordinates).
  ck::Ref<ck::LineRenderer> lineRenderer;
  /// Number of hinges.
  int pointsCount = 0;
  /// The Goal on the explodable goal's object.
  ck::Ref<Goal> goal;

  /// Hides the bomb, shows the explosion, throws the goal and stops it from counting.
  void Explode();

  void Awake() override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  ck::Coroutine FuseAnimation();
};

}  // namespace curvekick
