/*
 * Resolves the handle to its slot on each call and reads or writes that slot directly. Find
 * compares generations, so once a tween is gone its handle reads false or 0 and its setters do
 * nothing, even if the slot holds a new tween. Delay, relative and loops are locked once the tween
 * has started, since its position is measured against them; ease, clock, target and reactions stay
 * changeable.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

namespace ck {

using detail::TweenSlot;

namespace {

TweenSlot* SlotOf(const Tween& t) { return t.manager() ? t.manager()->Find(t) : nullptr; }

}  // namespace

bool Tween::IsActive() const { return SlotOf(*this) != nullptr; }

bool Tween::IsPlaying() const {
  const TweenSlot* s = SlotOf(*this);
  return s && s->started && !s->paused;
}

bool Tween::IsNested() const {
  const TweenSlot* s = SlotOf(*this);
  return s && s->nested;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenSlot* s = SlotOf(*this)) s->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenSlot* s = SlotOf(*this); s && !s->started) s->delay = TweenManager::ValidTime(seconds, "delay");
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenSlot* s = SlotOf(*this); s && !s->started) s->relative = relative;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenSlot* s = SlotOf(*this); s && !s->started) {
    // Folds negative counts into the endless marker: -5 becomes -1, 0 becomes 1 and 3 stays 3.
    s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SetClock(Clock clock) {
  if (TweenSlot* s = SlotOf(*this)) s->clock = clock;
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  if (TweenSlot* s = SlotOf(*this)) {
    // The token tells whether the object still exists; the bare address serves for comparison and
    // must not be dereferenced without asking the token first.
    s->targetToken = target.Token();
    s->targetKey = &target;
  }
  return *this;
}

// Setting a reaction again replaces the earlier one. CallbacksOf creates the callback block on
// first use.
#define CK_TWEEN_REACTION(Name, field)                                                 \
  Tween& Tween::Name(TweenCallback fn) {                                               \
    if (TweenSlot* s = SlotOf(*this)) manager_->CallbacksOf(*s).field = std::move(fn); \
    return *this;                                                                      \
  }
CK_TWEEN_REACTION(OnStart, onStart)
CK_TWEEN_REACTION(OnPlay, onPlay)
CK_TWEEN_REACTION(OnUpdate, onUpdate)
CK_TWEEN_REACTION(OnStepComplete, onStepComplete)
CK_TWEEN_REACTION(OnComplete, onComplete)
CK_TWEEN_REACTION(OnKill, onKill)
#undef CK_TWEEN_REACTION

void Tween::Kill(bool complete) {
  if (manager_) manager_->Kill(*this, complete);
}

void Tween::Pause() {
  if (manager_) manager_->SetPaused(*this, true);
}

void Tween::Play() {
  if (manager_) manager_->SetPaused(*this, false);
}

float Tween::Duration() const {
  const TweenSlot* s = SlotOf(*this);
  return s ? s->duration : 0.0f;
}

float Tween::Elapsed() const {
  const TweenSlot* s = SlotOf(*this);
  if (!s) return 0.0f;
  // The position includes the delay: 1.5 with a delay of 0.5 gives 1.0 played.
  return s->position > s->delay ? s->position - s->delay : 0.0f;
}

int Tween::CompletedLoops() const {
  const TweenSlot* s = SlotOf(*this);
  return s ? s->completedLoops : 0;
}

}  // namespace ck
