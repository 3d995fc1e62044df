#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/AnimationClip.h"

namespace ck {

/// A state machine of clips: parameters, states, transitions. Shared, read-only, by every Animator
/// that names it. See engine/animation/README.md for the file format.
class AnimatorController {
 public:
  enum class ParameterType { Trigger, Bool, Float };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    float defaultValue = 0.0f;  // bools: 0 or 1
  };
  /// A test on one parameter: a trigger is set, a bool equals `flag`, a float is above/below `threshold`.
  struct Condition {
    enum class Mode { If, IfNot, Greater, Less };
    int parameter = -1;  // index in parameters()
    Mode mode = Mode::If;
    float threshold = 0.0f;
  };
  struct Transition {
    int target = -1;                    // state index
    std::vector<Condition> conditions;  // all must hold
    std::optional<float> exitTime;      // normalised time of the source state after which it may fire
    float blend = 0.1f;                 // seconds of cross-fade
  };
  struct State {
    std::string name;
    int clip = -1;  // index in clips(), -1 for an empty state (holds the pose)
    float speed = 1.0f;
    bool loop = false;
    std::vector<Transition> transitions;
  };

  /// Reads a controller; clips are inline ("clips") or files under assets/animations/. Throws LoadError.
  static AnimatorController FromJson(const nlohmann::json& json, const std::string& where);
  /// Loads assets/animations/<name>.json (cached); throws LoadError naming the file.
  static std::shared_ptr<const AnimatorController> Load(std::string_view name);
  /// Forgets the cache (tests).
  static void ClearCache();

  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<State>& states() const { return states_; }
  const std::vector<Transition>& anyStateTransitions() const { return anyState_; }
  const std::vector<AnimationClip>& clips() const { return clips_; }
  int defaultState() const { return defaultState_; }

  /// Index of a parameter or state by name, -1 when absent.
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;

 private:
  /// FromJson without the last net for values of the wrong type.
  static AnimatorController Read(const nlohmann::json& json, const std::string& where);
  std::vector<Parameter> parameters_;
  std::vector<State> states_;
  std::vector<Transition> anyState_;
  std::vector<AnimationClip> clips_;
  int defaultState_ = 0;
};

}  // namespace ck
