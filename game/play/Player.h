#pragma once

#include <functional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace ck {
class Animator;
class ComponentRegistry;
}  // namespace ck

namespace curvekick {

/// The kicker: plays its kick animation on request, reports the moment its kick trigger meets the ball,
/// walks back to its starting spot afterwards, and plays its defeat animation when the stage is lost.
/// Its object carries the tag "Player" and a trigger collider, the kick trigger.
class Player : public ck::Component {
 public:
  using OnKickColliderEnter = std::function<void()>;
  using OnKickComplete = std::function<void()>;

  static constexpr const char* KICK = "Kick";
  static constexpr const char* REVERSEWALK = "ReverseWalk";

  /// Seconds from the kick request to the start of the walk back; also the window in which the ball is taken.
  float AfterKickWait = 2.0f;
  /// Seconds the walk back takes.
  float WalkBackDuration = 1.15f;
  /// Raised when the ball enters the kick trigger during the window. Each kick replaces the callback it
  /// was given by the last kick's; listeners added otherwise (a keeper's) stay.
  ck::Event<> onKickColliderEnter;
  /// True during the window; the end of the stage (every tween stopped) closes it too.
  bool isWaitingForBall = false;
  /// World position and rotation at creation.
  glm::vec3 FirstPosition{0.0f};
  glm::quat FirstQuaternion{1, 0, 0, 0};

  /// Begins a kick; either callback may be empty. `onColliderEnter` replaces the previous kick's.
  void StartKick(OnKickColliderEnter onColliderEnter, OnKickComplete onComplete);
  /// Plays the defeat animation.
  void OnLose();

  ck::Animator* animator() const { return _animator.Get(); }

  void Awake() override;
  void Start() override;
  /// A ball entering the kick trigger during the window, while the stage is played, is kicked.
  void OnTriggerEnter(ck::Collider& other) override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  void SetTrigger(std::string_view name);

  ck::Ref<ck::Animator> _animator;
  ck::ListenerId kickListener_ = 0;  // the current kick's callback in onKickColliderEnter; 0 for none
};

}  // namespace curvekick
