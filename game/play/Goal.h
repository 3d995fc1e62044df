#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// The trigger volume in the goal mouth: a ball entering it while scoring is allowed clears the stage.
class Goal : public ck::Component {
 public:
  /// Raised once when the stage is cleared, after every running tween has been stopped.
  ck::Event<> onClear;

  /// Whether a ball entering the trigger clears the stage; gimmicks that spoil the goal switch it off.
  void SetIsGoalable(bool value) { isGoalable_ = value; }
  bool isGoalable() const { return isGoalable_; }

  /// Clears the stage: only while the current screen is Game.
  void StageClear();

  void OnTriggerEnter(ck::Collider& other) override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  bool isGoalable_ = true;
};

}  // namespace curvekick
