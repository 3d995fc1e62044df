#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"

namespace ck {

namespace detail {
class PhysicsScene;
struct Actor;
}  // namespace detail

/// A simulated body. Its colliders are those on its object and on descendants without a body of their
/// own. A dynamic body is moved by the simulation and writes its pose to the transform after each step;
/// a kinematic body follows its transform (or MovePosition/MoveRotation) and pushes what it meets with
/// the velocity of that move. The fields may be changed at any time; they take effect at once for the
/// calls below and before the next step.
class Rigidbody : public Component {
 public:
  /// A body description with defaults, for AddComponent<Rigidbody>(Rigidbody::Desc{.mass = 0.45f}).
  struct Desc {
    float mass = 1.0f;          // kg
    float drag = 0.0f;          // 1/s; linear velocity loses drag * dt of itself per step (roughly)
    float angularDrag = 0.05f;  // 1/s; same for the angular velocity
    bool useGravity = true;
    bool isKinematic = false;
    bool continuous = false;  // continuous collision detection: fast bodies do not pass through thin walls
    bool freezeRotation = false;   // the simulation never turns the body
    float sleepThreshold = 0.05f;  // m/s (and rad/s) under which a resting body may fall asleep
  };

  Rigidbody() = default;
  explicit Rigidbody(const Desc& desc);
  ~Rigidbody() override;
  std::string_view TypeName() const override { return "Rigidbody"; }

  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  bool continuous = false;
  bool freezeRotation = false;
  float sleepThreshold = 0.05f;

  /// Linear velocity, m/s, world.
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  /// Angular velocity, rad/s, world axis times rate.
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& w);

  /// Adds a force (see ForceMode) through the centre of mass. Force and Acceleration act during the
  /// next step only (call it every FixedUpdate for a continuous push); Impulse and VelocityChange change
  /// the velocity at once. On a kinematic body they are held until the next step and kept only if the
  /// body is dynamic by then.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  /// Adds a force at a world point (also turns the body).
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                          ForceMode mode = ForceMode::Force);
  /// Adds a torque, world axis times strength (N·m, or rad/s² / N·m·s / rad/s per ForceMode).
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

  /// Physics move of the body's object: takes effect at the next step (a kinematic body sweeps there
  /// and pushes; a dynamic body is placed there keeping its velocity). A direct change of the
  /// transform after the last step wins over a move requested in the same step.
  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);

  /// World position and rotation of the body's object as the simulation sees it.
  glm::vec3 position() const;
  glm::quat rotation() const;
  /// World centre of mass.
  glm::vec3 worldCenterOfMass() const;

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::PhysicsScene;
  detail::PhysicsScene* scene_ = nullptr;  // set while registered
  detail::Actor* actor_ = nullptr;
  glm::vec3 shadowVelocity_{0.0f};  // kept while the body is out of the world
  glm::vec3 shadowAngularVelocity_{0.0f};
};

}  // namespace ck
