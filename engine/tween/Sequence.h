#pragma once

#include "engine/tween/Tween.h"

namespace ck {

/// A timeline of tweens, intervals and callbacks, played as one tween (create one with
/// Tweens::NewSequence()).
///
/// Building: Append places a tween at the end, Join places it at the start time of the tween last
/// appended, joined or inserted, Insert places it at a time; intervals lengthen the timeline at its end
/// or beginning; callbacks run at an instant. A tween placed in a sequence is driven by it: its own
/// clock is ignored, endless loops count as one, its delay counts as part of its length, and it starts
/// (captures its start value) when the sequence's playhead first reaches it. Build the sequence before
/// its first update; placing a tween into a started sequence, a tween into two sequences, a sequence into
/// itself or a dead tween throws std::logic_error.
///
/// Playing: the playhead runs through the timeline once per loop. With Restart, each loop rewinds every
/// tween to its start and plays again; with Yoyo, every second loop plays backwards. Callbacks run as
/// the playhead passes them, in either direction: one at time t runs when the playhead crosses t (one at
/// time 0 when a forward loop begins; one at the very end when a forward loop ends, not when the backward
/// loop leaves it). Tweens inside react (OnStart, OnComplete, ...) as they are played forwards.
class Sequence : public Tween {
 public:
  Sequence() = default;
  Sequence(TweenManager* manager, std::uint32_t index, std::uint32_t generation)
      : Tween(manager, index, generation) {}

  /// Places `tween` at the end of the timeline.
  Sequence& Append(const Tween& tween);
  /// Places `tween` at time 0, moving everything else later by its length.
  Sequence& Prepend(const Tween& tween);
  /// Places `tween` at the start time of the last tween appended, joined or inserted (0 if none).
  Sequence& Join(const Tween& tween);
  /// Places `tween` at `atSeconds` from the start (the timeline grows when it ends later).
  Sequence& Insert(float atSeconds, const Tween& tween);
  /// Lengthens the timeline by `seconds` at its end.
  Sequence& AppendInterval(float seconds);
  /// Lengthens the timeline by `seconds` at its beginning, moving everything later.
  Sequence& PrependInterval(float seconds);
  /// Runs `fn` at the end of the timeline as built so far.
  Sequence& AppendCallback(TweenCallback fn);
  /// Runs `fn` at time 0, after moving nothing (callbacks take no time).
  Sequence& PrependCallback(TweenCallback fn);
  /// Runs `fn` at `atSeconds` from the start.
  Sequence& InsertCallback(float atSeconds, TweenCallback fn);

  // The options of Tween, returning the sequence.
  Sequence& SetEase(Ease e) { return Self(Tween::SetEase(e)); }
  Sequence& SetDelay(float s) { return Self(Tween::SetDelay(s)); }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Self(Tween::SetLoops(loops, type));
  }
  Sequence& SetClock(Clock c) { return Self(Tween::SetClock(c)); }
  Sequence& SetRealTime(bool realTime = true) { return Self(Tween::SetRealTime(realTime)); }
  Sequence& SetTarget(const Object& target) { return Self(Tween::SetTarget(target)); }
  Sequence& OnStart(TweenCallback fn) { return Self(Tween::OnStart(std::move(fn))); }
  Sequence& OnPlay(TweenCallback fn) { return Self(Tween::OnPlay(std::move(fn))); }
  Sequence& OnUpdate(TweenCallback fn) { return Self(Tween::OnUpdate(std::move(fn))); }
  Sequence& OnStepComplete(TweenCallback fn) { return Self(Tween::OnStepComplete(std::move(fn))); }
  Sequence& OnComplete(TweenCallback fn) { return Self(Tween::OnComplete(std::move(fn))); }
  Sequence& OnKill(TweenCallback fn) { return Self(Tween::OnKill(std::move(fn))); }

 private:
  Sequence& Self(Tween&) { return *this; }
};

}  // namespace ck
