#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

namespace ck {
class ComponentRegistry;
class Material;
}  // namespace ck

namespace curvekick {

/// Pours loose balls out of its own position one after another, from before its first frame: each a copy
/// of BallTemplate at a random offset, in a random colour of Materials and with a random spin.
class BallManager : public ck::Component {
 public:
  /// The ball copied for every spawn; its mesh renderer and physics body are used when present.
  ck::Template BallTemplate;
  /// Colours to choose from; empty keeps the template's.
  std::vector<std::shared_ptr<ck::Material>> Materials;
  /// Bound of each component of the random spin impulse (N·m·s).
  float RandomTorqueRange = 0.0f;
  /// Bound of each component of the random spawn offset (world units).
  float RandomPositionRange = 0.0f;
  /// Number of balls spawned (0, or less, spawns one).
  int MaxBallNumber = 100;
  /// Time from one spawn to the next (seconds, game time).
  float SpawnInterval = 1.0f;

  /// Starts the spawning sequence: a ball at once, then one every SpawnInterval.
  void SpawnBalls();

  void Start() override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  void SpawnBall();
};

}  // namespace curvekick
