#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace ck {

class TweenManager;

/// A reaction of a tween: start, play, update, step complete, complete or kill.
using TweenCallback = std::function<void()>;

/// Handle to a tween (or a sequence, or a delayed call) living in a TweenManager.
///
/// A tween is created by a Tweens shortcut (Tweens::Move, Tweens::To, ...) and plays by itself from the
/// next tween phase on. The handle is cheap to copy; once the tween has completed or been killed every
/// call on it does nothing and IsActive() reads false. Set options right after creation: they take
/// effect at the first update, when the tween starts and captures its start value.
///
/// Life of a tween, as the manager advances it:
///  - waits `delay` seconds; then starts: captures the start value (a relative tween adds its change to
///    it), runs OnStart once and OnPlay;
///  - plays `duration` seconds per loop, `loops` times (-1: without end), restarting or going back and
///    forth; OnUpdate after each update, OnStepComplete at the end of every loop;
///  - completes: runs OnComplete, then OnKill, and is gone. A zero-duration tween completes at its
///    first update.
/// Kill() stops it where it stands and runs OnKill only. A tween whose target object is destroyed is
/// killed quietly: no reaction runs. An exception thrown by a reaction is logged and the tweens go on.
/// A handle must not outlive its manager (the engine's one lives as long as the engine).
class Tween {
 public:
  Tween() = default;

  /// Not yet completed or killed.
  bool IsActive() const;
  /// Active, started (past its delay) and not paused.
  bool IsPlaying() const;
  /// Active and placed inside a sequence (the sequence drives it).
  bool IsNested() const;
  explicit operator bool() const { return IsActive(); }

  /// Easing curve of the value (default kDefaultEase; Linear for sequences).
  Tween& SetEase(Ease ease);
  /// Seconds to wait before starting (once, not per loop).
  Tween& SetDelay(float seconds);
  /// The end value is a change added to the value at the tween's start.
  Tween& SetRelative(bool relative = true);
  /// Plays `loops` times (-1: without end; 0 counts as 1), restarting or going back and forth (a yoyo
  /// pass counts as one loop, so 2 yoyo loops go there and back). A restarting relative tween starts
  /// every loop from the value captured at its start.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// Scaled game time (default) or real time; ignored for tweens inside a sequence.
  Tween& SetClock(Clock clock);
  /// SetClock(Clock::Real) when true, Clock::Scaled otherwise.
  Tween& SetRealTime(bool realTime = true) { return SetClock(realTime ? Clock::Real : Clock::Scaled); }
  /// The object the tween belongs to: Tweens::Kill(target) finds it, and destroying the target kills it
  /// quietly. Shortcuts set their transform (or component) as the target.
  Tween& SetTarget(const Object& target);

  /// Runs once, when the tween starts (after its delay).
  Tween& OnStart(TweenCallback fn);
  /// Runs when the tween starts and whenever it is resumed after Pause.
  Tween& OnPlay(TweenCallback fn);
  /// Runs after every update that moved the value.
  Tween& OnUpdate(TweenCallback fn);
  /// Runs at the end of every loop (and with the last one, before OnComplete).
  Tween& OnStepComplete(TweenCallback fn);
  /// Runs when the last loop ends.
  Tween& OnComplete(TweenCallback fn);
  /// Runs when the tween goes: after OnComplete, or on Kill. Not for a destroyed target.
  Tween& OnKill(TweenCallback fn);

  /// Stops the tween where it stands (with `complete`, jumps to its end and runs OnComplete first;
  /// an endless one is just killed), then runs OnKill. Nested tweens are killed with their sequence
  /// only: Kill on them does nothing.
  void Kill(bool complete = false);
  /// Kill(true).
  void Complete() { Kill(true); }
  /// Holds the tween where it is until Play.
  void Pause();
  /// Resumes a paused tween (runs OnPlay).
  void Play();

  /// Seconds of one loop.
  float Duration() const;
  /// Seconds played since the start, past the delay, across loops.
  float Elapsed() const;
  /// Loops finished so far.
  int CompletedLoops() const;

  friend bool operator==(const Tween& a, const Tween& b) {
    return a.manager_ == b.manager_ && a.index_ == b.index_ && a.generation_ == b.generation_;
  }

  /// The manager and slot (for the tween module's own code).
  TweenManager* manager() const { return manager_; }
  std::uint32_t index() const { return index_; }
  std::uint32_t generation() const { return generation_; }
  Tween(TweenManager* manager, std::uint32_t index, std::uint32_t generation)
      : manager_(manager), index_(index), generation_(generation) {}

 protected:
  TweenManager* manager_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace ck
