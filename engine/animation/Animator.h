#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ck {

class AnimatorController;

/// Plays an AnimatorController on this object's parts in the update phase. Parameters are set by name;
/// a name the controller does not have is ignored. Disabled, the pose stays where it is.
/// Bodies on animated parts should be kinematic: physics follows the moved transforms before its next step.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;
  std::string_view TypeName() const override { return "Animator"; }

  std::string controller;       // asset name: assets/animations/<controller>.json
  float speed = 1.0f;           // playback rate of every state
  bool applyRootMotion = true;  // clips with root motion move this object

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  /// Whether the controller has a parameter of that name.
  bool HasParameter(std::string_view name) const;

  /// The state playing (the one being blended to, during a cross-fade); "" without a controller.
  std::string_view currentState() const;
  bool IsInState(std::string_view name) const { return currentState() == name; }
  /// Time in the current state in clip lengths (1.5 = halfway through the second loop).
  float normalizedTime() const;
  bool inTransition() const;
  /// Jumps to a state at once, without a cross-fade; unknown names are ignored.
  void Play(std::string_view state);

  /// Uses a controller given directly (instead of the `controller` asset name).
  void SetController(std::shared_ptr<const AnimatorController> controller);
  /// Advances by `seconds` of animation time (Update does it with the frame's scaled delta time).
  void Advance(float seconds);

  void Awake() override;
  void Update() override;

 private:
  struct Binding;
  struct Impl;
  void Bind();
  void EnsureBound();
  void ApplyPose();
  std::unique_ptr<Impl> impl_;
};

}  // namespace ck
