#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/ValueBody.h"

/// The tween facade: every function here works on the running engine's TweenManager
/// (TweenManager::Current(), added to the engine on first use). Transform shortcuts are in
/// TransformTweens.h (included below), colour and UI ones in their own headers.
namespace ck::Tweens {

/// The value type a getter returns.
template <class Getter>
using ValueOf = detail::ValueOf<Getter>;

/// Tweens any value (float, int, double, glm::vec2/3/4, glm::quat, Color) from what `get` returns at
/// the start to `to`, writing it through `set`, over `duration` seconds. Integers round half away from
/// zero; quaternions turn the shortest way. Give it a target (SetTarget, or the overload below) when the
/// getter or setter reach into an object that may be destroyed.
template <class Getter, class Setter>
Tween To(Getter get, Setter set, const ValueOf<Getter>& to, float duration) {
  return TweenManager::Current().To(std::move(get), std::move(set), to, duration);
}

/// To(get, set, to, duration) belonging to `target`.
template <class Getter, class Setter>
Tween To(const Object& target, Getter get, Setter set, const ValueOf<Getter>& to, float duration) {
  return To(std::move(get), std::move(set), to, duration).SetTarget(target);
}

/// A new empty sequence (see Sequence.h); it plays from the next tween phase.
Sequence NewSequence();

/// Runs `fn` after `seconds` of scaled game time, or of real time with Clock::Real. The call belongs to
/// `owner`, as an event listener, a watcher or a sequence does: destroying the owner cancels it quietly
/// (so `fn` may use the owner freely), and Kill(owner) finds it. This is the form game code uses.
Tween DelayedCall(const Object& owner, float seconds, TweenCallback fn, Clock clock = Clock::Scaled);
/// A delayed call that belongs to no object: only Kill on the returned tween or KillAll cancels it.
Tween DelayedCall(float seconds, TweenCallback fn, Clock clock = Clock::Scaled);

/// Kills every tween; see TweenManager::KillAll.
void KillAll(bool complete = false);

/// Kills every top-level tween whose target is `target` (a shortcut's target is the transform or
/// component it animates; a game object stands for itself and its transform); returns how many.
int Kill(const Object& target, bool complete = false);

/// Number of top-level tweens alive.
int ActiveCount();

}  // namespace ck::Tweens

#include "engine/tween/TransformTweens.h"
