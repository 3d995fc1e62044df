#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ck {
class ComponentRegistry;
class Rigidbody;
}  // namespace ck

namespace curvekick {

/// The ball: a physics body that knows whether it still sits at its placing spot (only then may it be
/// aimed at) and that, once kicked, accelerates sideways every physics step until its first new contact.
class SoccerBall : public ck::Component {
 public:
  /// Horizontal distance from the placing spot beyond which the ball is no longer ready (world units).
  float ReadyRange = 0.5f;

  /// The ball's own physics body (null when the object has none).
  ck::Rigidbody* rigidbody() const { return _rigidbody.Get(); }
  /// Whether the sideways acceleration is applied.
  bool isCurving() const { return isCurving_; }
  /// Whether the ball still sits at its placing spot; once false, false for good.
  bool isReady() const { return isReady_; }
  /// Sideways acceleration applied while curving (world units per second squared).
  glm::vec3 xCurveGravity{0.0f};
  /// Placing spot: world x and z at creation, y = 0.
  glm::vec3 DefaultPosition{0.0f};

  /// Sideways distance (world units) the curve has moved the ball so far: half its acceleration times
  /// the square of the time it was applied.
  float curveOffset() const;

  /// Starts the sideways acceleration.
  void StartCurve(const glm::vec3& xcurveGravity);

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const ck::Collision& collision) override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  ck::Ref<ck::Rigidbody> _rigidbody;
  ck::Ref<ck::Transform> _transform;
  bool isCurving_ = false;
  bool isReady_ = true;
  float curveSeconds_ = 0.0f;  // game time the curve has acted
};

}  // namespace curvekick
