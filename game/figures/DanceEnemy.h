#pragma once

#include "game/figures/RagdollableEnemy.h"

namespace curvekick {

class Goal;

/// A dancer in front of the goal: a ball that hits it knocks it over and spoils the goal. Its standing
/// body stays solid after the fall, so every later hit knocks it again.
class DanceEnemy : public RagdollableEnemy {
 public:
  DanceEnemy() { Power = 20.0f; }

  ck::Ref<Goal> goal;  ///< stops accepting the ball once the dancer falls; may be empty

  void OnCollisionEnter(const ck::Collision& collision) override;

  static void Register(ck::ComponentRegistry& registry);
};

}  // namespace curvekick
