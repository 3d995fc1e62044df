#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ck {
class Animator;
class ComponentRegistry;
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace ck

namespace curvekick {

class Goal;
class Player;

/// The plain keeper: when the kicker's foot meets the ball it runs to its catching spot, turns to the
/// ball, then celebrates with endless hops; any ball that hits it flies back the way it came. When the
/// stage is cleared it lands and plays its defeat animation.
class GoalKeeper : public ck::Component {
 public:
  static constexpr float HappyWaitTime = 1.0f;       ///< seconds from the turn to the celebration
  static constexpr float HappyTurnDuration = 1.0f;   ///< seconds of the final turn
  static constexpr const char* ISRIGHT = "IsRight";  ///< animation bool: the catching spot lies to the right

  ck::Ref<ck::Transform> LastOrbitTransform;   ///< the catching spot (the last orbit marker)
  ck::Ref<Player> player;                      ///< the kicker whose kick calls Catch
  ck::Ref<ck::Rigidbody> SoccerBallRigidbody;  ///< the ball, looked at while catching
  float MoveDuration = 1.0f;                   ///< seconds of the run to the catching spot
  float TurnDuration = 0.1f;                   ///< seconds of the turn to the ball
  int MaxCatchCount = 1;                       ///< catches per stage
  float JumpPower = 1.0f;                      ///< height of each celebration hop, world units
  float JumpDuration = 0.5f;                   ///< seconds of one hop; half of it is the landing at clear
  ck::Ref<Goal> goal;                          ///< whose clear calls OnClear
  ck::Ref<ck::ParticleSystem> Cool;            ///< celebration effect
  ck::Ref<ck::Animator> animator;              ///< own animation controller; at creation
  int CatchCount = 0;                          ///< catches started
  float DefaultYBuf = 0.0f;                    ///< world y at creation

  /// Runs to the catching spot, turns to the ball, waits, then celebrates (at most MaxCatchCount times).
  void Catch();
  /// Lands and plays the defeat animation.
  void OnClear();

  void Awake() override;
  /// A ball that hits the keeper is sent back with the negative of the velocity it came in with.
  void OnCollisionEnter(const ck::Collision& collision) override;

  static void Register(ck::ComponentRegistry& registry);
};

}  // namespace curvekick
