#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/detail/TweenSlot.h"
#include "engine/tween/detail/ValueBody.h"

namespace ck {

/// Owns and advances every tween. As the engine's subsystem, OnTweens() (frame phase 6) advances
/// scaled tweens by Time::DeltaTime() and real-time ones by Time::UnscaledDeltaTime(); without an
/// engine, call Update yourself. Game code reaches the engine's manager through the Tweens facade.
///
/// Tweens are updated in creation order. One created during an update (from a reaction) first moves at
/// the next update; one created from a component's hook moves in the same frame's tween phase. Tweens
/// live in pooled slots, so a steady stream of short tweens allocates nothing once the pool has grown.
class TweenManager : public Subsystem {
 public:
  TweenManager();
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  /// The running engine's manager, added to the engine on first use. Throws MissingReferenceError when
  /// no engine exists.
  static TweenManager& Current();

  void OnTweens() override;
  /// Kills, as KillAll does, every tween made in a frame since `requestFrame`: a tween started while a
  /// scene load was pending does not outlive the load.
  void OnSceneLoad(long long requestFrame) override;
  /// Advances scaled tweens by `deltaTime` and real-time ones by `unscaledDeltaTime` (seconds).
  void Update(float deltaTime, float unscaledDeltaTime);

  /// Kills every tween (with `complete`, completes the finite ones first), running kill reactions in
  /// creation order. Tweens created from those reactions, or afterwards, play normally.
  void KillAll(bool complete = false);
  /// Kills every top-level tween whose target is `target` (for a game object, also its transform's);
  /// returns how many.
  int Kill(const Object& target, bool complete = false);
  /// Top-level tweens alive (sequences count as one).
  int ActiveCount() const;
  /// A new seed from the manager's own deterministic source (for shakes).
  std::uint32_t NextSeed();

  /// A new empty sequence.
  Sequence NewSequence();
  /// Runs `fn` after `seconds` (on the given clock); kill the returned tween to cancel it.
  Tween DelayedCall(float seconds, TweenCallback fn, Clock clock = Clock::Scaled);

  /// A value tween (see Tweens::To) in this manager.
  template <class Getter, class Setter>
  Tween To(Getter get, Setter set, const detail::ValueOf<Getter>& to, float duration) {
    using T = detail::ValueOf<Getter>;
    return Create<detail::ValueBody<T, Getter, Setter>>(duration, std::move(get), std::move(set), to);
  }

  /// A new tween animating with body B (constructed from `args`) over `duration` seconds.
  template <class B, class... A>
  Tween Create(float duration, A&&... args) {
    const std::uint32_t index = Allocate();
    detail::TweenSlot& s = Slot(index);
    s.EmplaceBody<B>(std::forward<A>(args)...);
    s.duration = ValidTime(duration, "duration");
    return Tween(this, index, s.generation);
  }

  /// `seconds` when it is a finite time >= 0; otherwise logs an error naming `what` and the value and
  /// gives 0, so that the tween completes at its first update instead of never (a NaN or an infinite
  /// time would stall a playhead for good).
  static float ValidTime(float seconds, const char* what);

  // --- Used by Tween and Sequence handles. ---
  /// The slot a handle names, or nullptr when that tween is gone.
  detail::TweenSlot* Find(const Tween& t);
  const detail::TweenSlot* Find(const Tween& t) const;
  detail::TweenCallbacks& CallbacksOf(detail::TweenSlot& s);
  void Kill(const Tween& t, bool complete);
  void SetPaused(const Tween& t, bool paused);
  void AddToSequence(const Sequence& seq, const Tween& child, float at, bool prepend, bool join);
  void AddCallback(const Sequence& seq, TweenCallback fn, float at, bool prepend);
  void AddInterval(const Sequence& seq, float seconds, bool prepend);

 private:
  static constexpr std::uint32_t kChunkShift = 8;
  static constexpr std::uint32_t kChunkSize = 1u << kChunkShift;

  detail::TweenSlot& Slot(std::uint32_t index) {
    return chunks_[index >> kChunkShift][index & (kChunkSize - 1)];
  }
  std::uint32_t Allocate();
  void FreeDeadSlots();
  void Compact();

  // Playback (TweenManager.cpp; sequences in SequencePlayer.cpp). Each returns false when the tween it
  // plays died meanwhile (killed by a reaction, or its target destroyed).
  bool Advance(std::uint32_t index, float dt);
  /// Advance for the common case; false (having changed nothing) when the tween needs the full path.
  bool AdvanceSimple(std::uint32_t index, float dt);
  bool Goto(std::uint32_t index, float position, bool silent);
  // Goto clamps the playhead and sets the slot's position; these play from the old state up to it.
  bool GotoSimple(std::uint32_t index, bool forward, bool silent);
  bool GotoSequence(std::uint32_t index, bool forward, bool silent);
  bool PlayPass(std::uint32_t index, float from, float to, bool inclusiveStart, bool silent);
  void Rewind(std::uint32_t index);
  void RewindChildren(std::uint32_t index);
  bool Start(std::uint32_t index, bool silent);
  float SequenceTime(const detail::TweenSlot& s, int loop, float played) const;

  // Ending.
  void KillSlot(std::uint32_t index, bool quiet);
  void KillTopLevel(std::uint32_t index, bool complete);
  /// Runs one reaction, logging an exception it throws; false when the tween died meanwhile.
  bool Fire(std::uint32_t index, std::uint32_t generation, TweenCallback detail::TweenCallbacks::*which,
            const char* what);
  void Guarded(const TweenCallback& fn, const char* what, const detail::TweenSlot& slot);
  bool Alive(std::uint32_t index, std::uint32_t generation) {
    const detail::TweenSlot& s = Slot(index);
    return s.generation == generation && s.state == detail::TweenSlot::State::Alive;
  }

  std::vector<std::unique_ptr<detail::TweenSlot[]>> chunks_;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> active_;  // top-level tweens, creation order
  std::vector<std::uint32_t> dead_;    // killed, freed when no update or reaction is running
  int busy_ = 0;                       // nesting of updates and reactions
  std::uint32_t capacity_ = 0;
  std::uint32_t seed_ = 0x2545F491u;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> scratch_;  // (index, generation) snapshots
};

}  // namespace ck
