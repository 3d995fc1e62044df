#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/detail/TweenBody.h"

namespace ck::detail {

/// Loops one update plays through, reporting each; beyond, the loops in between are skipped.
inline constexpr int kMaxLoopsPerUpdate = 1000;

/// The loop a playhead at `loops` loop lengths is in, for any count a float can hold.
inline int LoopIndex(float loops) {
  return static_cast<int>(std::min<double>(std::floor(loops), std::numeric_limits<int>::max() / 2));
}

/// The reactions of one tween; allocated the first time a reaction is set and kept with the slot.
struct TweenCallbacks {
  TweenCallback onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill;
  void Clear() { *this = TweenCallbacks{}; }
};

/// One place on a sequence's timeline: a nested tween (by slot index) or a callback.
struct SequenceEntry {
  float start = 0;  // seconds from the sequence's start
  std::uint32_t child = 0;
  std::uint32_t generation = 0;
  bool isCallback = false;
  TweenCallback callback;
};

/// Storage of one tween in the manager's pool. Slots are reused: the generation tells handles apart.
struct TweenSlot {
  static constexpr std::size_t kInlineBody = 128;

  enum class State : std::uint8_t { Free, Alive, Dead };

  std::uint32_t generation = 1;
  State state = State::Free;
  bool isSequence = false;
  bool nested = false;
  bool relative = false;
  bool paused = false;
  bool started = false;
  bool completed = false;  // reached its end (nested tweens stay alive after that)
  bool rewound = false;    // a sequence sent back to its start: what sits at time 0 happens again
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  Clock clock = Clock::Scaled;
  int loops = 1;  // -1: endless
  int completedLoops = 0;
  long long createdFrame = 0;  // the engine's frame count when the tween was made
  float duration = 0;          // one loop, seconds
  float delay = 0;
  float position = 0;  // seconds since creation, delay included, across loops

  // Sequence playhead: the loop it is in and the time played in that loop (in playing order).
  int seqLoop = 0;
  float seqPlayed = 0;
  float lastStart = 0;  // where Join places the next tween
  std::vector<SequenceEntry> entries;

  std::shared_ptr<LifeToken> targetToken;
  const void* targetKey = nullptr;
  std::unique_ptr<TweenCallbacks> callbacks;

  TweenBody* body = nullptr;
  std::unique_ptr<TweenBody> heapBody;
  alignas(std::max_align_t) std::byte inlineBody[kInlineBody];

  TweenSlot() = default;
  TweenSlot(const TweenSlot&) = delete;
  TweenSlot& operator=(const TweenSlot&) = delete;
  ~TweenSlot() { DestroyBody(); }

  template <class B, class... A>
  void EmplaceBody(A&&... args) {
    DestroyBody();
    if constexpr (sizeof(B) <= kInlineBody && alignof(B) <= alignof(std::max_align_t)) {
      body = new (inlineBody) B(std::forward<A>(args)...);
    } else {
      heapBody = std::make_unique<B>(std::forward<A>(args)...);
      body = heapBody.get();
    }
  }
  void DestroyBody() {
    if (heapBody) {
      heapBody.reset();
    } else if (body) {
      body->~TweenBody();
    }
    body = nullptr;
  }
  /// Loops it plays: a sequence plays an endless tween inside it once.
  int PlayedLoops() const { return nested && loops < 0 ? 1 : loops; }
  /// Seconds from creation to the end of the last loop; negative when endless.
  float TotalLength() const {
    const int n = PlayedLoops();
    return n < 0 ? -1.0f : Saturate(delay + static_cast<double>(duration) * n);
  }
  /// Length a sequence gives it (endless loops count as one).
  float NestedLength() const {
    return Saturate(delay + static_cast<double>(duration) * (loops < 0 ? 1 : loops));
  }
  /// Lengths past the largest float stay finite (playheads never see an infinite time).
  static float Saturate(double seconds) {
    return static_cast<float>(std::min<double>(seconds, std::numeric_limits<float>::max()));
  }
  bool TargetAlive() const { return !targetToken || targetToken->alive; }
};

}  // namespace ck::detail
