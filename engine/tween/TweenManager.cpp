/*
 * Keeps tweens in generation-counted slots and moves them once per tween phase. Update tries the
 * short path AdvanceSimple and otherwise calls Advance, which goes through Goto into GotoSimple or
 * GotoSequence, with reactions run through Fire on the way. Death takes two steps: KillSlot marks
 * a slot Dead, and FreeDeadSlots recycles it once busy_ is back at 0, so loops and reactions
 * further up the stack keep their slots. Code that runs a reaction must therefore raise busy_
 * around it, and check Alive with the generation before going on with the tween.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace ck {

using detail::kMaxLoopsPerUpdate;
using detail::LoopIndex;
using detail::TweenCallbacks;
using detail::TweenSlot;
using State = TweenSlot::State;

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// The first call creates the manager and hands it to the engine, which owns it from then on.
TweenManager& TweenManager::Current() {
  Engine& engine = Engine::Current();
  if (TweenManager* m = engine.GetSubsystem<TweenManager>()) return *m;
  return engine.AddSubsystem(std::make_unique<TweenManager>());
}

void TweenManager::OnTweens() { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

void TweenManager::OnSceneLoad(long long requestFrame) {
  // Killed as KillAll kills (a stage load stops every tween), kill reactions included, so a tween that
  // settles its value on kill still does; tweens those reactions create are not part of it.
  ++busy_;
  // Borrows the storage of scratch_ to save an allocation. A kill started by a reaction meanwhile
  // finds scratch_ empty and fills its own list, so the two do not mix.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> doomed;
  doomed.swap(scratch_);
  doomed.clear();
  for (std::uint32_t i : active_) {
    const TweenSlot& s = Slot(i);
    if (s.state == State::Alive && !s.nested && s.createdFrame >= requestFrame)
      doomed.emplace_back(i, s.generation);
  }
  for (auto [index, generation] : doomed)
    if (Alive(index, generation)) KillTopLevel(index, false);
  doomed.swap(scratch_);
  --busy_;
  FreeDeadSlots();
}

std::uint32_t TweenManager::Allocate() {
  if (free_.empty()) {
    // Slots live in separately allocated chunks, so a TweenSlot& stays valid when a reaction
    // creates tweens and chunks_ grows.
    chunks_.push_back(std::make_unique<TweenSlot[]>(kChunkSize));
    // Pushed from high to low, so pop_back hands out the lowest index first.
    for (std::uint32_t i = kChunkSize; i-- > 0;) free_.push_back(capacity_ + i);
    capacity_ += kChunkSize;
  }
  const std::uint32_t index = free_.back();
  free_.pop_back();
  TweenSlot& s = Slot(index);
  // Only plain fields are reset here; body, entries, reactions and target were cleared, and the
  // generation raised, when FreeDeadSlots recycled the slot.
  s.state = State::Alive;
  s.isSequence = s.nested = s.relative = s.paused = s.started = s.completed = s.rewound = false;
  s.ease = kDefaultEase;
  s.loopType = LoopType::Restart;
  s.clock = Clock::Scaled;
  s.loops = 1;
  s.completedLoops = 0;
  s.createdFrame = Engine::Exists() ? Engine::Current().frameCount() : 0;
  s.duration = s.delay = s.position = 0;
  s.seqLoop = 0;
  s.seqPlayed = s.lastStart = 0;
  active_.push_back(index);
  return index;
}

void TweenManager::Compact() {
  // Nested tweens leave the list along with dead ones, because their sequence drives them.
  std::erase_if(active_, [this](std::uint32_t i) {
    const TweenSlot& s = Slot(i);
    return s.state != State::Alive || s.nested;
  });
}

void TweenManager::FreeDeadSlots() {
  // While busy_ is raised, an update may be walking active_ by index, or a reaction may be running
  // out of the very callback block that Clear would empty.
  if (busy_ > 0 || dead_.empty()) return;
  // Must come before the indices are reused: Allocate appends the index again, and a leftover
  // entry would advance the new tween twice per update.
  Compact();
  for (std::uint32_t index : dead_) {
    TweenSlot& s = Slot(index);
    if (s.state != State::Dead) continue;
    s.DestroyBody();
    s.entries.clear();
    if (s.callbacks) s.callbacks->Clear();
    s.targetToken.reset();
    s.targetKey = nullptr;
    s.state = State::Free;
    // Makes the handles still naming this slot stale before the next tween moves in.
    ++s.generation;
    free_.push_back(index);
  }
  dead_.clear();
}

TweenSlot* TweenManager::Find(const Tween& t) {
  if (t.manager() != this || t.index() >= capacity_) return nullptr;
  TweenSlot& s = Slot(t.index());
  // Both tests are needed: a killed slot keeps its generation until it is freed, and a reused slot
  // is Alive under a newer one.
  return s.generation == t.generation() && s.state == State::Alive ? &s : nullptr;
}

const TweenSlot* TweenManager::Find(const Tween& t) const { return const_cast<TweenManager*>(this)->Find(t); }

TweenCallbacks& TweenManager::CallbacksOf(TweenSlot& s) {
  if (!s.callbacks) s.callbacks = std::make_unique<TweenCallbacks>();
  return *s.callbacks;
}

// The state must not be 0, since shifting and xoring 0 yields 0 again; from a non-zero state it
// does not reach 0.
std::uint32_t TweenManager::NextSeed() {
  // xorshift32: a fixed sequence, so headless runs repeat
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  return seed_;
}

int TweenManager::ActiveCount() const {
  int n = 0;
  for (std::uint32_t i : active_) {
    const TweenSlot& s = chunks_[i >> kChunkShift][i & (kChunkSize - 1)];
    if (s.state == State::Alive && !s.nested) ++n;
  }
  return n;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  ++busy_;
  // Tweens created by reactions during this loop are appended and first move at the next update.
  const std::size_t count = active_.size();
  // Goes by index because a reaction may append to active_ and move its storage, which would
  // invalidate iterators.
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t index = active_[i];
    const TweenSlot& s = Slot(index);
    // Checked per tween, as a reaction earlier in this loop may have killed or paused this one.
    if (s.state != State::Alive || s.nested || s.paused) continue;
    const float dt = s.clock == Clock::Real ? unscaledDeltaTime : deltaTime;
    if (!AdvanceSimple(index, dt)) Advance(index, dt);
  }
  --busy_;
  FreeDeadSlots();  // compacts the list when something died
}

bool TweenManager::AdvanceSimple(std::uint32_t index, float dt) {
  // The common update: a started tween of one value, playing, with no reaction to run on the way and
  // a target that still exists. The same steps as Goto and GotoSimple, without their general cases.
  TweenSlot& s = Slot(index);
  // Each `return false` in this method comes before the first write to the slot, so Advance can
  // redo the whole step from the same position.
  if (s.isSequence || !s.started || s.duration <= 0 || !s.TargetAlive()) return false;
  const TweenCallbacks* reactions = s.callbacks.get();
  if (reactions && (reactions->onUpdate || reactions->onStepComplete)) return false;
  const float total = s.TotalLength();
  float p = s.position + (dt > 0 ? dt : 0);
  if (total >= 0 && p > total) p = total;
  // With duration 2, delay 0.5 and p = 3.0, q is 2.5 / 2 = 1.25: one loop done and t = 0.25. Under
  // Yoyo loop 1 is odd and runs backwards, so lt = 0.75.
  const float q = (p > s.delay ? p - s.delay : 0.0f) / s.duration;
  int loopsDone = static_cast<int>(std::floor(q));
  const int loops = s.PlayedLoops();
  const bool finished = total >= 0 && loopsDone >= loops;
  if (finished && reactions && (reactions->onComplete || reactions->onKill)) return false;
  float t = 1;
  if (finished)
    loopsDone = loops;
  else
    t = q - static_cast<float>(loopsDone);
  const int loop = finished ? loops - 1 : loopsDone;
  const float lt = (s.loopType == LoopType::Yoyo && (loop & 1)) ? 1.0f - t : t;
  s.position = p;
  s.body->Apply(EvaluateEase(s.ease, lt), lt);
  s.completedLoops = loopsDone;
  s.completed = finished;
  // Quiet loses nothing: a finishing tween with OnComplete or OnKill was sent to the general path
  // above.
  if (finished) KillSlot(index, true);
  return true;
}

bool TweenManager::Advance(std::uint32_t index, float dt) {
  TweenSlot& s = Slot(index);
  const std::uint32_t generation = s.generation;
  if (!Goto(index, s.position + (dt > 0 ? dt : 0), false)) return false;
  // Goto only marks the end. Killing here lets OnKill follow OnComplete, and leaves nested tweens,
  // which Update skips, alive for further loops of their sequence.
  if (s.completed) {
    KillSlot(index, false);
    return false;
  }
  return Alive(index, generation);
}

bool TweenManager::Goto(std::uint32_t index, float position, bool silent) {
  TweenSlot& s = Slot(index);
  if (!s.TargetAlive()) {
    KillSlot(index, true);
    return false;
  }
  const float total = s.TotalLength();
  float p = position < 0 ? 0 : position;
  if (total >= 0 && p > total) p = total;
  // Compared before the position is overwritten; a step of zero length counts as forward, so its
  // reactions still run.
  const bool forward = p >= s.position;
  s.position = p;
  return s.isSequence ? GotoSequence(index, forward, silent) : GotoSimple(index, forward, silent);
}

bool TweenManager::Start(std::uint32_t index, bool silent) {
  TweenSlot& s = Slot(index);
  const std::uint32_t generation = s.generation;
  // Set before the reactions run, so an OnStart that calls SetDelay or SetLoops no longer changes
  // them.
  s.started = true;
  if (s.isSequence) {
    // Stable, so entries with the same start time keep their order in the list.
    std::stable_sort(
        s.entries.begin(), s.entries.end(),
        [](const detail::SequenceEntry& a, const detail::SequenceEntry& b) { return a.start < b.start; });
  } else {
    // Capturing before OnStart means a reaction that moves the object does not shift the start
    // value.
    s.body->Capture(s.relative);
  }
  if (silent) return true;
  return Fire(index, generation, &TweenCallbacks::onStart, "OnStart") &&
         Fire(index, generation, &TweenCallbacks::onPlay, "OnPlay");
}

bool TweenManager::GotoSimple(std::uint32_t index, bool forward, bool silent) {
  TweenSlot& s = Slot(index);
  const std::uint32_t generation = s.generation;
  const float total = s.TotalLength();
  const int loops = s.PlayedLoops();
  const float p = s.position;
  if (!s.started) {
    if (p < s.delay) return true;
    if (!Start(index, silent)) return false;
  }

  const float local = p > s.delay ? p - s.delay : 0.0f;
  int loopsDone = 0;
  float t = 1;
  bool finished = false;
  // Avoids dividing by zero: t stays 1, so the end value is applied, and a finite tween finishes
  // at once.
  if (s.duration <= 0) {
    finished = total >= 0;
    loopsDone = finished ? loops : 0;
  } else {
    const float q = local / s.duration;
    loopsDone = LoopIndex(q);
    if (total >= 0 && loopsDone >= loops) {
      loopsDone = loops;
      finished = true;
    } else {
      t = q - static_cast<float>(loopsDone);
    }
  }
  // A finished tween must be judged by its last loop: after 2 yoyo loops, loop is 1 and t is 1, so
  // lt is 0 and the value ends where it began.
  const int loop = finished ? loops - 1 : loopsDone;
  const float lt = (s.loopType == LoopType::Yoyo && (loop & 1)) ? 1.0f - t : t;
  s.body->Apply(EvaluateEase(s.ease, lt), lt);

  // Moving back from the end re-arms OnComplete for the next time the end is reached.
  if (!finished) s.completed = false;
  // Backward and silent moves only bring the counters in line, so a later forward move reports
  // loops counted from here.
  if (!forward || silent) {
    s.completedLoops = loopsDone;
    if (finished) s.completed = true;
    return true;
  }
  if (!Fire(index, generation, &TweenCallbacks::onUpdate, "OnUpdate")) return false;
  // A loop far shorter than a frame: the loops in between are skipped, not reported one by one.
  if (loopsDone - s.completedLoops > kMaxLoopsPerUpdate) s.completedLoops = loopsDone - 1;
  // The counter rises before its reaction runs, so CompletedLoops() read inside OnStepComplete
  // includes the loop that just ended.
  while (s.completedLoops < loopsDone) {
    ++s.completedLoops;
    if (!Fire(index, generation, &TweenCallbacks::onStepComplete, "OnStepComplete")) return false;
  }
  s.completedLoops = loopsDone;
  if (finished && !s.completed) {
    s.completed = true;
    if (!Fire(index, generation, &TweenCallbacks::onComplete, "OnComplete")) return false;
  }
  return true;
}

void TweenManager::KillSlot(std::uint32_t index, bool quiet) {
  TweenSlot& s = Slot(index);
  if (s.state != State::Alive) return;
  // Marked first, so an OnKill that kills its own tween finds it gone and cannot recurse.
  s.state = State::Dead;
  dead_.push_back(index);
  if (s.isSequence) {
    for (const detail::SequenceEntry& e : s.entries)
      if (!e.isCallback && Alive(e.child, e.generation)) KillSlot(e.child, true);
  }
  // Runs in place, without the copy Fire makes: setters no longer find a dead slot, so OnKill
  // cannot replace itself. Children of a sequence were killed quietly above and run no OnKill.
  if (!quiet && s.callbacks && s.callbacks->onKill) {
    ++busy_;
    Guarded(s.callbacks->onKill, "OnKill", s);
    --busy_;
  }
}

void TweenManager::KillTopLevel(std::uint32_t index, bool complete) {
  TweenSlot& s = Slot(index);
  const std::uint32_t generation = s.generation;
  if (s.state != State::Alive || s.nested) return;
  // Endless tweens have a negative loop count and no end to jump to, so they are just killed.
  if (complete && s.PlayedLoops() >= 0 && !s.completed) {
    ++busy_;
    const bool alive = Goto(index, s.TotalLength(), false);
    --busy_;
    // A reaction on the way to the end may already have killed the tween; a second kill must not
    // follow.
    if (!alive || !Alive(index, generation)) return;
  }
  KillSlot(index, false);
}

void TweenManager::Kill(const Tween& t, bool complete) {
  if (!Find(t)) return;
  KillTopLevel(t.index(), complete);
  FreeDeadSlots();
}

void TweenManager::KillAll(bool complete) {
  // Snapshot first: tweens created by kill reactions are not part of this kill.
  ++busy_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> doomed;
  doomed.swap(scratch_);
  doomed.clear();
  for (std::uint32_t i : active_) doomed.emplace_back(i, Slot(i).generation);
  for (auto [index, generation] : doomed)
    if (Alive(index, generation)) KillTopLevel(index, complete);
  doomed.swap(scratch_);
  --busy_;
  FreeDeadSlots();
}

int TweenManager::Kill(const Object& target, bool complete) {
  ++busy_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> doomed;
  doomed.swap(scratch_);
  doomed.clear();
  const void* key = &target;
  const void* transformKey = nullptr;  // a game object's tweens include its transform's
  // Cast to Object before it becomes a void pointer, because SetTarget stores Object addresses and
  // the comparison below is by bare address.
  if (const auto* object = dynamic_cast<const GameObject*>(&target))
    transformKey = static_cast<const Object*>(&object->transform());
  for (std::uint32_t i : active_) {
    const TweenSlot& s = Slot(i);
    if (s.state != State::Alive || s.nested || !s.targetKey) continue;
    if (s.targetKey == key || s.targetKey == transformKey) doomed.emplace_back(i, s.generation);
  }
  int killed = 0;
  for (auto [index, generation] : doomed) {
    // A tween that an earlier reaction in this loop killed is skipped and not counted.
    if (!Alive(index, generation)) continue;
    KillTopLevel(index, complete);
    ++killed;
  }
  doomed.swap(scratch_);
  --busy_;
  FreeDeadSlots();
  return killed;
}

void TweenManager::SetPaused(const Tween& t, bool paused) {
  TweenSlot* s = Find(t);
  if (!s || s->nested || s->paused == paused) return;
  s->paused = paused;
  // A tween resumed before its start runs no OnPlay here; Start will run it.
  if (!paused && s->started) {
    ++busy_;
    Fire(t.index(), t.generation(), &TweenCallbacks::onPlay, "OnPlay");
    --busy_;
    FreeDeadSlots();
  }
}

// Returns whether the tween outlived the reaction. Callers stop on false, since nothing more may
// happen to a killed tween.
bool TweenManager::Fire(std::uint32_t index, std::uint32_t generation, TweenCallback TweenCallbacks::*which,
                        const char* what) {
  TweenSlot& s = Slot(index);
  if (s.generation != generation || s.state != State::Alive) return false;
  if (s.callbacks && s.callbacks.get()->*which) {
    const TweenCallback fn = s.callbacks.get()->*which;  // the reaction may replace itself while running
    ++busy_;
    Guarded(fn, what, s);
    --busy_;
  }
  return Alive(index, generation);
}

namespace {

/// " of <object name>" for a tween whose target still exists, "" otherwise.
std::string OfTarget(const TweenSlot& s) {
  if (!s.targetKey || !s.targetToken || !s.targetToken->alive) return "";
  // The key was stored from an Object pointer, so it must go back to that type first; dynamic_cast
  // does not accept a void pointer.
  const auto* target = static_cast<const Object*>(s.targetKey);
  if (const auto* c = dynamic_cast<const Component*>(target)) return " of " + c->gameObject().name();
  if (const auto* o = dynamic_cast<const GameObject*>(target)) return " of " + o->name();
  return "";
}

}  // namespace

// Nothing may escape from here: callers lower busy_ in a plain statement after this call, and an
// exception passing through would leave it raised, so dead slots would no longer be freed.
void TweenManager::Guarded(const TweenCallback& fn, const char* what, const TweenSlot& slot) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(std::string("tween reaction ") + what + OfTarget(slot) + " threw: " + e.what());
  } catch (...) {
    Log::Error(std::string("tween reaction ") + what + OfTarget(slot) + " threw a non-standard exception");
  }
}

float TweenManager::ValidTime(float seconds, const char* what) {
  // isfinite also rejects NaN.
  if (std::isfinite(seconds) && seconds >= 0) return seconds;
  Log::Error(std::string("tween: ") + what + " of " + std::to_string(seconds) +
             " seconds is not a finite time >= 0; playing it as 0");
  return 0;
}

Sequence TweenManager::NewSequence() {
  Tween t = Create<detail::EmptyBody>(0.0f);
  TweenSlot& s = Slot(t.index());
  s.isSequence = true;
  s.ease = Ease::Linear;
  return Sequence(this, t.index(), t.generation());
}

// The call itself is the tween's OnComplete, so setting OnComplete on the returned handle replaces
// `fn`, and killing the tween without completing it drops the call.
Tween TweenManager::DelayedCall(float seconds, TweenCallback fn, Clock clock) {
  Tween t = Create<detail::EmptyBody>(seconds);
  TweenSlot& s = Slot(t.index());
  s.ease = Ease::Linear;
  s.clock = clock;
  CallbacksOf(s).onComplete = std::move(fn);
  return t;
}

}  // namespace ck
