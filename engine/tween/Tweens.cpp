/*
 * Forwards each facade call to the manager TweenManager::Current() returns at that moment; no
 * pointer is kept here. The owner form of DelayedCall builds on the ownerless one and then sets
 * the target.
 */
#include "engine/tween/Tweens.h"

namespace ck::Tweens {

Sequence NewSequence() { return TweenManager::Current().NewSequence(); }

Tween DelayedCall(const Object& owner, float seconds, TweenCallback fn, Clock clock) {
  return DelayedCall(seconds, std::move(fn), clock).SetTarget(owner);
}

Tween DelayedCall(float seconds, TweenCallback fn, Clock clock) {
  return TweenManager::Current().DelayedCall(seconds, std::move(fn), clock);
}

void KillAll(bool complete) { TweenManager::Current().KillAll(complete); }

int Kill(const Object& target, bool complete) { return TweenManager::Current().Kill(target, complete); }

int ActiveCount() { return TweenManager::Current().ActiveCount(); }

}  // namespace ck::Tweens
