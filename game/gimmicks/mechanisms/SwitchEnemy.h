#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "game/figures/RagdollableEnemy.h"

namespace ck {
class Collider;
class ComponentRegistry;
}  // namespace ck

namespace curvekick {

class Conveyor;
class Goal;

/// A rag-doll figure hopping between two floor switches to drive a belt: landing on the right switch
/// presses it and runs the belt right, landing on the left one runs it left, with the interval
/// pattern's waits between hops. A ball in its trigger, or the stage's end, makes it go limp.
class SwitchEnemy : public RagdollableEnemy {
 public:
  /// The two floor switches.
  struct Switches {
    ck::Ref<ck::Transform> LeftSwitch;
    ck::Ref<ck::Transform> RightSwitch;
  };

  static constexpr float RightAngle = 100.0f;  ///< world yaw while hopping to the right switch (not 90)
  static constexpr float LeftAngle = -90.0f;   ///< world yaw while hopping to the left switch

  ck::Ref<Conveyor> conveyor;                // required
  Switches switches;                         // required
  std::vector<float> ChangeIntervalPattern;  // seconds between hops, used in turn; at least one entry
  float TurnDuration = 0.3f;                 // seconds to face the next switch
  float JumpPower = 1.0f;                    // height of a hop, world units
  float JumpDuration = 0.6f;                 // seconds of a hop
  float PushDepth = 0.1f;                    // how far a pressed switch sinks, world units
  float PushDuration = 0.1f;                 // seconds for a switch to sink when landed on
  ck::Ease easeType = ck::Ease::Linear;      // turns, hops and switch moves
  ck::Ref<Goal> goal;                        // required: the figure follows its clear
  ck::Sequence sequence;
  float DefaultYBuf = 0.0f;  // world height at creation
  int i = 0;                 // index of the current pattern entry

  /// Follows the goal's clear: drops back to its own height and goes limp.
  void OnClear();

  void Awake() override;
  void OnTriggerEnter(ck::Collider& other) override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  float GetInterval() const;
  /// One half of the round: turn to `yaw`, lift the switch left behind, hop onto `to`, turn the belt
  /// and press `to`, then wait `wait` and advance the pattern index.
  void AppendHop(float yaw, ck::Transform& from, ck::Transform& to, bool beltRight, float wait);

  ck::Ref<ck::Transform> _transform;
};

}  // namespace curvekick
