#pragma once

#include <vector>

#include "game/figures/RagdollableEnemy.h"

namespace curvekick {

/// A figure that a car (a trigger tagged "Car") throws toward the car and that bounces off barriers
/// (triggers tagged "Barrier"). Standing, it meets triggers with its standing body; fallen, with its hand
/// body, whose object gets a RagdollPart at creation for that.
class FlyableEnemy : public RagdollableEnemy {
 public:
  FlyableEnemy() { Power = 20.0f; }

  float VerticalPower = 20.0f;                         ///< steepens a car's throw; upward kick at a barrier
  std::vector<ck::Ref<ck::BoxCollider>> boxColliders;  ///< every box collider on the figure; at creation

  /// Switches every box collider below the figure's own object; its standing body is left as it is.
  void SetAllCollider(bool isEnabled);

  void Awake() override;
  /// The trigger reaction: a car throws the figure, a barrier turns the hand body back and lifts it.
  void OnTriggerEnter(ck::Collider& other) override;

  static void Register(ck::ComponentRegistry& registry);

 protected:
  /// Impulse on the hand body toward `other`'s origin, its height scaled by VerticalPower, of size Power.
  void Fly(const ck::Collider& other);
};

}  // namespace curvekick
