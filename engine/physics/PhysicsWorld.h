#pragma once

#include <limits>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Subsystem.h"
#include "engine/physics/RaycastHit.h"

namespace ck {

class Collider;
namespace detail {
class PhysicsScene;
}

/// The one physics world of the run, an engine subsystem (reach it through Physics::World()).
/// Each fixed step: transforms of kinematic bodies and static colliders go to the simulation, the world
/// steps Time::kFixedDeltaTime, dynamic bodies' poses go back to their transforms, then the step's contact
/// and trigger callbacks run (collected during the step, so callbacks may change anything).
class PhysicsWorld : public Subsystem {
 public:
  /// Counters and timings, for benchmarks and the debug screen (timings are wall-clock, never logic).
  struct Stats {
    long long steps = 0;
    long long contactEvents = 0;   // OnCollisionEnter pairs reported
    long long stayEvents = 0;      // OnCollisionStay pairs reported
    long long triggerEvents = 0;   // OnTriggerEnter pairs reported
    double simulationSeconds = 0;  // inside Bullet's step
    double syncSeconds = 0;        // transform sync in and out
    double eventSeconds = 0;       // contact collection and dispatch, callbacks included
  };

  /// Gravity from assets/Resources/ProjectSettings/Physics.json, (0, -9.81, 0) when absent.
  PhysicsWorld();
  explicit PhysicsWorld(const glm::vec3& gravity);
  ~PhysicsWorld() override;

  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& gravity);

  /// One fixed step (the engine calls it; tests may too).
  void OnFixedStep() override;
  /// Bodies are drawn between their last two steps, by the part of a step the frame has run ahead of the
  /// last one, so a body moves on every frame although steps and frames run at different rates. Game
  /// logic never sees this pose: OnRenderEnd puts the stepped one back.
  void OnRenderBegin() override;
  void OnRenderEnd() override;

  /// The nearest collider along the ray within `maxDistance` (direction need not be unit length).
  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    bool hitTriggers = true);

  /// Makes colliders `a` and `b` pass through each other without contacts (or, with `ignore` false, meet
  /// again). Kept while both are in the world. Only whole bodies can ignore each other: for a body of
  /// several colliders, every one of them must ignore the other side.
  void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);

  const Stats& stats() const { return stats_; }
  void ResetStats() { stats_ = {}; }

  /// The internals, for the physics components.
  detail::PhysicsScene& scene() { return *scene_; }

 private:
  std::unique_ptr<detail::PhysicsScene> scene_;
  Stats stats_;
};

}  // namespace ck
