#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "game/figures/RagdollableEnemy.h"

namespace ck {
class ParticleSystem;
class Transform;
}  // namespace ck

namespace curvekick {

/// A rag-doll keeper that plays against the player before the kick: at stage start it runs to the ball
/// and slides; a ball that reaches its trigger ends up on its head while it hops around; when the kicker
/// runs into it, it collapses, lets the ball go (off its head) and is flung along the points under
/// OrbitParent.
class WrongGoalKeeper : public RagdollableEnemy {
 public:
  WrongGoalKeeper() { Power = 20.0f; }

  ck::Ref<ck::Rigidbody> SoccerBallRigid;  ///< the ball
  ck::Ref<ck::Transform> HeadTransform;    ///< where a caught ball rides
  glm::vec3 BallPositionDelta{0.0f};       ///< offset of a caught ball from HeadTransform, world units
  glm::vec3 SlidingRotation{0.0f};         ///< world Euler degrees at the end of the slide
  float MoveDuration = 1.0f;               ///< seconds of the run to the ball
  float SlidingDelay = 1.0f;               ///< seconds from the start of the run to the slide (real time)
  float TurnDuration = 0.1f;               ///< seconds of the turn into the slide
  float JumpPower = 1.0f;                  ///< height of each hop while holding the ball
  float JumpDuration = 0.5f;               ///< seconds of one hop; half of it is the landing when defeated
  float KickDuration = 1.0f;               ///< seconds to travel the whole Path when knocked away
  ck::Ref<ck::ParticleSystem> Cool;        ///< shown while holding the ball
  ck::Ease easeType = ck::Ease::Linear;    ///< ease of the run and of the slide turn
  std::vector<glm::vec3> JumpPattern;      ///< relative hop offsets; the hop loop uses entries 0 to 3
  ck::Ref<ck::Transform> OrbitParent;      ///< root of the points of Path
  bool isAlive = true;                     ///< false once knocked away
  ck::Sequence jumpSequence;               ///< the endless hops while holding the ball
  bool isCatched = false;                  ///< true while holding the ball
  float DefaultYBuf = 0.0f;                ///< world y at creation
  std::vector<glm::vec3> Path;             ///< the knocked-away flight, world points; at creation

  /// The run to the ball and, SlidingDelay seconds after it starts, the slide.
  void WrongCatch();
  /// The landing part of being knocked away.
  void Defeated();

  void Awake() override;
  void Start() override;
  /// A ball entering the trigger is caught; the kicker's kick trigger meeting the keeper knocks it away.
  void OnTriggerEnter(ck::Collider& other) override;
  /// The kicker's body meeting the keeper knocks it away; balls bounce off without effect.
  void OnCollisionEnter(const ck::Collision& collision) override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  void CatchBall();
  void KnockedAway();

  ck::Ref<ck::Transform> _transform;   // own transform, cached at creation
  ck::Ref<ck::Transform> _ballParent;  // the caught ball's parent before it rode on the head
};

}  // namespace curvekick
