// The sequence half of TweenManager: building timelines and moving their playhead.
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/tween/TweenManager.h"

namespace ck {

using detail::kMaxLoopsPerUpdate;
using detail::LoopIndex;
using detail::SequenceEntry;
using detail::TweenCallbacks;
using detail::TweenSlot;

namespace {

// Sums of valid times stay finite: a sequence longer than any float plays as the longest one.
float Sum(float a, float b) {
  const float sum = a + b;
  return std::isfinite(sum) ? sum : std::numeric_limits<float>::max();
}

// Searches nested sequences at every depth, so that AddToSequence can refuse a cycle, which would
// make playback recurse without end.
bool Contains(TweenManager& m, const TweenSlot& seq, std::uint32_t index) {
  for (const SequenceEntry& e : seq.entries) {
    if (e.isCallback) continue;
    if (e.child == index) return true;
    if (const TweenSlot* c = m.Find(Tween(&m, e.child, e.generation));
        c && c->isSequence && Contains(m, *c, index))
      return true;
  }
  return false;
}

}  // namespace

// Maps time played in a loop to a time on the children's timeline. Odd Yoyo loops are mirrored
// before easing: with duration 2, loop 1 and 0.5 played, u goes from 0.25 to 0.75. The ease can
// make this time run backwards even while the sequence plays forward, so PlayPass takes its
// direction from the two times it gets.
float TweenManager::SequenceTime(const TweenSlot& s, int loop, float played) const {
  float u = s.duration > 0 ? played / s.duration : 1.0f;
  if (s.loopType == LoopType::Yoyo && (loop & 1)) u = 1.0f - u;
  return s.duration * EvaluateEase(s.ease, u);
}

bool TweenManager::GotoSequence(std::uint32_t index, bool forward, bool silent) {
  TweenSlot& s = Slot(index);
  const std::uint32_t generation = s.generation;
  const int loops = s.PlayedLoops();
  const float p = s.position;
  // Consumes the mark left by Rewind. A forward pass normally leaves out its start time, so
  // without this the callbacks at time 0 would not fire again after a rewind.
  bool inclusive = std::exchange(s.rewound, false);
  if (!s.started) {
    if (p < s.delay) return true;
    if (!Start(index, silent)) return false;
    inclusive = true;  // what sits at time 0 happens at the first update
  }
  const float d = s.duration;
  if (d <= 0) {
    // Everything sits at time 0: it happens once, at the start.
    if (!inclusive) return true;
    if (!PlayPass(index, 0, 0, true, silent)) return false;
    // A negative loop count has no last loop, so an endless sequence of zero length plays once and
    // never completes.
    if (loops < 0) return true;
    s.completedLoops = loops;
    s.completed = true;
    if (silent) return true;
    return Fire(index, generation, &TweenCallbacks::onStepComplete, "OnStepComplete") &&
           Fire(index, generation, &TweenCallbacks::onComplete, "OnComplete");
  }

  const float local = p > s.delay ? p - s.delay : 0.0f;
  // With delay 1, duration 2 and position 6, local is 5: loop 2, 1 second in. If only 2 loops are
  // allowed, the target becomes the end of loop 1 instead.
  int targetLoop = LoopIndex(local / d);
  float targetPlayed = local - static_cast<float>(targetLoop) * d;
  if (loops >= 0 && targetLoop >= loops) {
    targetLoop = loops - 1;
    targetPlayed = d;
  }
  targetPlayed = std::clamp(targetPlayed, 0.0f, d);

  if (forward) {
    // A loop far shorter than a frame: the loops in between are skipped, not played one by one.
    if (targetLoop - s.seqLoop > kMaxLoopsPerUpdate) {
      // Pretends the loop before the target has just ended, so the code below enters the target
      // loop in the usual way. The skipped loops fire no callbacks and no OnStepComplete.
      s.seqLoop = targetLoop - 1;
      s.seqPlayed = d;
    }
    // Each turn plays the rest of one loop. With duration 2, going from 1.5 in loop 0 to 0.5 in
    // loop 1 plays 1.5 to 2, reports the step, then plays the first 0.5 of loop 1. Any reaction
    // may kill the sequence, so a false result must end the method at once.
    while (true) {
      if (s.seqPlayed >= d) {
        // At the end of a loop already reported: the next one begins only when time moves past it.
        if (s.seqLoop >= targetLoop) break;
        ++s.seqLoop;
        s.seqPlayed = 0;
        if (s.loopType == LoopType::Restart) {
          // PlayPass skips completed children, so they must be rewound before a Restart loop can
          // play them again. Yoyo needs no rewind, because its next loop starts at the timeline
          // end where the last one stopped.
          RewindChildren(index);
          inclusive = true;
        }
      }
      const float end = s.seqLoop == targetLoop ? targetPlayed : d;
      if (end > s.seqPlayed || inclusive) {
        if (!PlayPass(index, SequenceTime(s, s.seqLoop, s.seqPlayed), SequenceTime(s, s.seqLoop, end),
                      inclusive, silent))
          return false;
      }
      inclusive = false;
      s.seqPlayed = end;
      if (s.seqPlayed >= d) {
        s.completedLoops = s.seqLoop + 1;
        const bool last = loops >= 0 && s.completedLoops >= loops;
        if (!silent && !Fire(index, generation, &TweenCallbacks::onStepComplete, "OnStepComplete"))
          return false;
        if (last) {
          s.completed = true;
          if (!silent && !Fire(index, generation, &TweenCallbacks::onComplete, "OnComplete")) return false;
          break;
        }
      }
      if (s.seqLoop == targetLoop && s.seqPlayed < d) break;
    }
    if (!silent && !Fire(index, generation, &TweenCallbacks::onUpdate, "OnUpdate")) return false;
    return true;
  }

  // Backwards (a parent sequence playing back): no loop events, callbacks still fire as passed.
  s.completed = false;
  while (true) {
    const float begin = s.seqLoop == targetLoop ? targetPlayed : 0.0f;
    if (begin < s.seqPlayed) {
      if (!PlayPass(index, SequenceTime(s, s.seqLoop, s.seqPlayed), SequenceTime(s, s.seqLoop, begin), false,
                    silent))
        return false;
    }
    s.seqPlayed = begin;
    if (s.seqLoop <= targetLoop) break;
    --s.seqLoop;
    // Only Restart jumps between loops: the start of loop 1 is time 0, while the end of loop 0 is
    // time d.
    if (s.loopType == LoopType::Restart) {
      // The loop before ended at its end: bring everything there without reactions.
      if (!PlayPass(index, 0, d, true, true)) return false;
    }
    s.seqPlayed = d;
    s.completedLoops = s.seqLoop;
  }
  s.completedLoops = std::min(s.completedLoops, s.seqLoop);
  return true;
}

// Moves the entries from one timeline time to another, in list order going forward and in reverse
// order going back. A forward pass covers times after `from` up to and including `to`; a backward
// pass includes `to` but not `from`. Thus a callback at 1 fires in the pass 0.5 to 1 but not again
// in 1 to 1.5.
bool TweenManager::PlayPass(std::uint32_t index, float from, float to, bool inclusiveStart, bool silent) {
  TweenSlot& s = Slot(index);
  const std::uint32_t generation = s.generation;
  const std::size_t n = s.entries.size();
  // Runs a passed callback entry; false when the sequence died meanwhile.
  auto runCallback = [&](const SequenceEntry& e) {
    if (silent || !e.callback) return true;
    // While busy_ is raised, slots killed by the callback are not freed, which the Alive check
    // afterwards relies on.
    ++busy_;
    Guarded(e.callback, "sequence callback", s);
    --busy_;
    return Alive(index, generation);
  };
  if (to > from || (to == from && inclusiveStart)) {
    for (std::size_t i = 0; i < n; ++i) {
      const SequenceEntry& e = s.entries[i];
      if (e.isCallback) {
        const bool passed = (from < e.start || (inclusiveStart && e.start == from)) && e.start <= to;
        if (passed && !runCallback(e)) return false;
        continue;
      }
      // A child may die on its own; the sequence carries on without it. The generation check keeps
      // a reused slot from being taken for the child.
      if (!Alive(e.child, e.generation)) continue;
      TweenSlot& c = Slot(e.child);
      if (to < e.start || c.completed) continue;
      // The child's playhead counts from its own start and stops at its length: for a child at 1
      // lasting 2, time 4 gives 2. The result is ignored because only the death of this sequence
      // ends the pass.
      Goto(e.child, std::min(to - e.start, c.NestedLength()), silent);
      if (!Alive(index, generation)) return false;
    }
    return true;
  }
  if (to < from) {
    for (std::size_t i = n; i-- > 0;) {
      const SequenceEntry& e = s.entries[i];
      if (e.isCallback) {
        if (to <= e.start && e.start < from && !runCallback(e)) return false;
        continue;
      }
      if (!Alive(e.child, e.generation)) continue;
      TweenSlot& c = Slot(e.child);
      const float len = c.NestedLength();
      // Leaves out children that never started, that the playhead was already before, or that end
      // before `to`. For a child spanning 1 to 3, the pass 5 to 4 changes nothing, while 5 to 2
      // moves it to 1.
      if (!c.started || from < e.start || (to > e.start + len && len > 0)) continue;
      if (len <= 0) {
        Rewind(e.child);
      } else {
        Goto(e.child, std::max(0.0f, to - e.start), silent);
      }
      if (!Alive(index, generation)) return false;
    }
  }
  return true;
}

void TweenManager::RewindChildren(std::uint32_t index) {
  // Latest first, so tweens sharing a value leave it at the earliest one's start.
  TweenSlot& s = Slot(index);
  for (std::size_t i = s.entries.size(); i-- > 0;) {
    const SequenceEntry& e = s.entries[i];
    if (!e.isCallback && Alive(e.child, e.generation)) Rewind(e.child);
  }
}

// Puts a started tween back at its beginning without reactions. `started` stays set, so a sequence
// played again does not go through Start a second time. A tween whose target is gone is killed
// instead, before its body could write to it.
void TweenManager::Rewind(std::uint32_t index) {
  TweenSlot& s = Slot(index);
  if (!s.started) return;
  if (!s.TargetAlive()) {
    KillSlot(index, true);
    return;
  }
  if (s.isSequence) {
    RewindChildren(index);
    s.seqLoop = 0;
    s.seqPlayed = 0;
    s.rewound = true;
  } else {
    s.body->Apply(EvaluateEase(s.ease, 0.0f), 0.0f);
  }
  s.position = 0;
  s.completedLoops = 0;
  s.completed = false;
}

// All checks come before the first change, so a throw leaves both tweens as they were. A tween can
// be in one sequence only, and neither side may have started.
void TweenManager::AddToSequence(const Sequence& seq, const Tween& child, float at, bool prepend, bool join) {
  TweenSlot* s = Find(seq);
  if (!s || !s->isSequence) throw std::logic_error("Sequence: adding to a sequence that is gone");
  if (s->started) throw std::logic_error("Sequence: adding to a sequence that has already started");
  TweenSlot* c = Find(child);
  if (!c) throw std::logic_error("Sequence: adding a tween that is gone (completed or killed)");
  if (child.index() == seq.index()) throw std::logic_error("Sequence: adding a sequence to itself");
  if (c->nested) throw std::logic_error("Sequence: the tween is already in a sequence");
  if (c->started) throw std::logic_error("Sequence: the tween has already started playing");
  if (c->isSequence && Contains(*this, *c, seq.index()))
    throw std::logic_error("Sequence: adding a sequence that contains this one");

  const float len = c->NestedLength();
  float start = 0;
  if (prepend) {
    // Makes room at the front: prepending a tween of length 2 moves entries at 0 and 1 to 2 and 3,
    // and a duration of 3 becomes 5.
    for (SequenceEntry& e : s->entries) e.start = Sum(e.start, len);
    s->duration = Sum(s->duration, len);
    start = 0;
  } else if (join) {
    // Joining starts together with the tween added last: if that one starts at 3 and ends at 5, a
    // joined tween of length 4 also starts at 3 and extends the duration to 7.
    start = s->lastStart;
  } else if (at >= 0) {
    start = at;
  } else {
    start = s->duration;
  }
  s->lastStart = start;
  s->duration = std::max(s->duration, Sum(start, len));
  c->nested = true;
  s->entries.push_back({start, child.index(), child.generation(), false, {}});
}

void TweenManager::AddCallback(const Sequence& seq, TweenCallback fn, float at, bool prepend) {
  TweenSlot* s = Find(seq);
  if (!s || !s->isSequence) throw std::logic_error("Sequence: adding to a sequence that is gone");
  if (s->started) throw std::logic_error("Sequence: adding to a sequence that has already started");
  // A prepended callback sits at 0 and shifts nothing; a negative `at` means the current end.
  // lastStart is untouched, so a later join still lines up with the last tween, not with the
  // callback.
  const float start = prepend ? 0.0f : (at >= 0 ? at : s->duration);
  s->duration = std::max(s->duration, start);
  s->entries.push_back({start, 0, 0, true, std::move(fn)});
}

void TweenManager::AddInterval(const Sequence& seq, float seconds, bool prepend) {
  TweenSlot* s = Find(seq);
  if (!s || !s->isSequence) throw std::logic_error("Sequence: adding to a sequence that is gone");
  if (s->started) throw std::logic_error("Sequence: adding to a sequence that has already started");
  seconds = ValidTime(seconds, "interval");
  if (seconds <= 0) return;
  if (prepend) {
    for (SequenceEntry& e : s->entries) e.start = Sum(e.start, seconds);
    // Shifts the join point along with the entries, so a later join still meets the last added
    // tween. An appended interval only lengthens the sequence.
    s->lastStart = Sum(s->lastStart, seconds);
  }
  s->duration = Sum(s->duration, seconds);
}

}  // namespace ck
