/*
 * Drives the frame: advances the clocks, then runs subsystems, component hooks and coroutines in a
 * fixed order. Routines share one list. Starting one runs its first step at once, and a pass in
 * each frame resumes those whose wait is over. Stopping a routine just marks its shared state
 * done; the sweep that ends the pass frees its coroutine frame. The awaiter writes the wait
 * condition into that same state, measured against the engine's clocks and frame count.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace ck {

namespace {
Engine* g_current = nullptr;  // the one running engine (see Engine::Current)
}

Engine::Engine(Desc desc) : rng_(desc.seed) {
  // Engines nest: the newest becomes current and its destructor restores the one before, so they
  // must be destroyed in reverse order of creation.
  previous_ = g_current;
  g_current = this;
}

Engine::~Engine() {
  // Objects go first, while Current() and the subsystems still work for code that runs during
  // teardown; g_current is restored last for the same reason.
  world_.Clear();
  for (auto& r : routines_)
    if (r.state->handle) {
      r.state->handle.destroy();
      r.state->handle = nullptr;
    }
  routines_.clear();
  subsystems_.clear();
  g_current = previous_;
}

Engine& Engine::Current() {
  if (!g_current) throw MissingReferenceError("no engine is running");
  return *g_current;
}
bool Engine::Exists() { return g_current != nullptr; }

float Engine::Time_kFixed() { return Time::kFixedDeltaTime; }

float Engine::fixedStepFraction() const {
  // With 0.015 s left over from a 0.02 s step this gives 0.75. The clamp matters because the step
  // loop's tolerance can leave the accumulator slightly below zero.
  const double f = fixedAccumulator_ / Time::kFixedDeltaTime;
  return static_cast<float>(std::clamp(f, 0.0, 1.0));
}

void Engine::Frame(double realSeconds) {
  if (realSeconds < 0) realSeconds = 0;
  unscaledDeltaTime_ = static_cast<float>(realSeconds);
  unscaledNow_ += realSeconds;
  // The cap applies before scaling and only to game time, so after a long stall now_ advances less
  // than unscaledNow_. A time scale of 0 stops now_ and adds no fixed steps.
  deltaTime_ = std::min(static_cast<float>(realSeconds), Time::kMaximumDeltaTime) * timeScale_;
  now_ += deltaTime_;
  inFrame_ = true;

  // By index: a hook may add a subsystem (the tween and watcher managers are added on first use).
  for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].ptr->OnInput();
  RunFixedSteps();
  RunUpdates();
  for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].ptr->OnWatchers();
  ResumeCoroutines();
  for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].ptr->OnTweens();
  bool draws = false;
  for (std::size_t i = 0; i < subsystems_.size() && !draws; ++i) draws = subsystems_[i].ptr->DrawsThisFrame();
  if (draws) {
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].ptr->OnRenderBegin();
  }
  for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].ptr->OnRender();
  if (draws) {
    // Reverse order, so the subsystem that began last ends first.
    for (std::size_t i = subsystems_.size(); i-- > 0;) subsystems_[i].ptr->OnRenderEnd();
  }
  world_.FlushDestroyed();
  for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].ptr->OnEndOfFrame();
  // Second flush: OnEndOfFrame may itself mark objects for destruction, and they should not last
  // into the next frame.
  world_.FlushDestroyed();
  inFrame_ = false;
  // Raised last, so everything in this frame saw the same number; a routine that suspended in
  // frame 7 becomes eligible in frame 8.
  ++frameCount_;
}

void Engine::RunFixedSteps() {
  // The remainder carries over: 0.05 s owed runs two steps and leaves about 0.01 s for later
  // frames.
  fixedAccumulator_ += deltaTime_;
  // A small tolerance keeps 50 steps a second exact under floating-point accumulation.
  while (fixedAccumulator_ >= Time::kFixedDeltaTime - 1e-7) {
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    inFixedStep_ = true;
    const auto& objects = world_.objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
      GameObject* o = objects[i].get();
      if (!o->activeInHierarchy() || o->IsDestroying()) continue;
      for (std::size_t k = 0; k < o->components().size(); ++k) {
        Component& c = *o->components()[k];
        // Requires Start too. Fixed steps come before updates in a frame, so a new component's
        // first FixedUpdate is in a later frame than its Start.
        if ((c.hooks_ & Component::kFixedUpdate) && c.live_ && c.started_)
          World::Guard(o, "FixedUpdate", [&] { c.FixedUpdate(); });
      }
    }
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].ptr->OnFixedStep();
    inFixedStep_ = false;
  }
}

void Engine::RunUpdates() {
  const auto& objects = world_.objects();
  // Start first, for every component that has not had it, so Updates see started neighbours.
  std::vector<Component*> starting;
  for (const auto& o : objects) {
    if (!o->activeInHierarchy() || o->IsDestroying()) continue;
    for (const auto& c : o->components())
      if (c->live_ && !c->started_) starting.push_back(c.get());
  }
  for (Component* c : starting) {
    // Checked again because an earlier Start in this list may have disabled or destroyed this
    // component. Components added by a Start are not in the list and wait for the next frame.
    if (!c->live_ || c->started_ || c->destroyed_) continue;
    c->started_ = true;
    World::Guard(&c->gameObject(), "Start", [&] { c->Start(); });
  }
  for (std::size_t i = 0; i < objects.size(); ++i) {
    GameObject* o = objects[i].get();
    if (!o->activeInHierarchy() || o->IsDestroying()) continue;
    for (std::size_t k = 0; k < o->components().size(); ++k) {
      Component& c = *o->components()[k];
      if ((c.hooks_ & Component::kUpdate) && c.live_ && c.started_)
        World::Guard(o, "Update", [&] { c.Update(); });
    }
  }
}

CoroutineHandle Engine::StartCoroutine(Component& owner, Coroutine routine) {
  auto state = routine.Release();
  if (!state) return {};
  if (!owner.gameObject().activeInHierarchy()) {
    Log::Error(owner.gameObject().name() + ": a coroutine cannot start on an inactive object");
    state->handle.destroy();
    state->handle = nullptr;
    state->done = true;
    return CoroutineHandle(state);
  }
  // Listed before the first step runs, so a stop call made inside that step finds the routine. If
  // it finishes in that step, its frame stays until the next sweep.
  routines_.push_back({Ref<Component>(owner), &owner.gameObject(), state, frameCount_});
  Resume(*state, "coroutine");
  return CoroutineHandle(state);
}

void Engine::StopCoroutine(const CoroutineHandle& handle) {
  // Sets a flag instead of destroying the frame, since a routine may stop itself while it is still
  // executing.
  if (handle.state()) handle.state()->done = true;
}

void Engine::StopCoroutinesOf(const Component& owner) {
  for (auto& r : routines_)
    if (r.owner.Get() == &owner) r.state->done = true;
}

void Engine::StopCoroutinesOf(const GameObject& object) {
  for (auto& r : routines_)
    if (r.object == &object) r.state->done = true;
}

void Engine::BeforeSceneLoad(long long requestFrame) {
  // A load requested in frame 10 stops routines started in frame 10 or later; one started in frame
  // 9 goes on.
  for (auto& r : routines_)
    if (r.startFrame >= requestFrame) r.state->done = true;
  for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].ptr->OnSceneLoad(requestFrame);
}

bool Engine::Resume(CoroutineState& state, const char* hook) {
  state.wait = CoroutineState::Wait::None;
  state.handle.resume();
  // The promise stored the exception and marked the routine done, so it is logged here once and
  // the routine never resumes.
  if (state.error) {
    std::exception_ptr e = std::exchange(state.error, nullptr);
    std::string what = "unknown exception";
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      what = ex.what();
    } catch (...) {
    }
    Log::Error(std::string(hook) + ": " + what);
  }
  return !state.done;
}

void Engine::ResumeCoroutines() {
  // Count taken up front: routines started during this pass have already run their first step and
  // wait for the next pass.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
    auto state = routines_[i].state;  // a resumed routine may start others and grow the list
    if (state->done) continue;
    if (!routines_[i].owner) {
      state->done = true;
      continue;
    }
    bool ready = false;
    switch (state->wait) {
      case CoroutineState::Wait::None:
      case CoroutineState::Wait::Frame:
        ready = frameCount_ > state->suspendFrame;
        break;
      case CoroutineState::Wait::Scaled:
        ready = frameCount_ > state->suspendFrame && now_ >= state->until;
        break;
      case CoroutineState::Wait::Real:
        ready = frameCount_ > state->suspendFrame && unscaledNow_ >= state->until;
        break;
      case CoroutineState::Wait::Routine:
        // No frame check here: a waiter listed after the routine it awaits continues in the same
        // pass, one listed before it a frame later.
        ready = !state->waitingOn || state->waitingOn->done;
        break;
    }
    if (ready) {
      const std::string name = routines_[i].object->name();
      Resume(*state, name.c_str());
    }
  }
  // Frames are freed after the loop, when none of these routines is executing. Clearing the handle
  // matters because CoroutineHandle copies may keep the state alive.
  for (auto& r : routines_)
    if (r.state->done && r.state->handle) {
      r.state->handle.destroy();
      r.state->handle = nullptr;
    }
  std::erase_if(routines_, [](const Routine& r) { return r.state->done; });
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const {
  CoroutineState& s = *h.promise().state;
  Engine& e = Engine::Current();
  s.wait = kind;
  // Between frames (setup code, tests) the next frame counts as the following one.
  s.suspendFrame = e.inFrame() ? e.frameCount() : e.frameCount() - 1;
  // Counted from the moment of suspension: at now() 2.0, a 0.5 s wait ends in the first later
  // frame whose clock reaches 2.5.
  if (kind == CoroutineState::Wait::Scaled) s.until = e.now() + seconds;
  if (kind == CoroutineState::Wait::Real) s.until = e.unscaledNow() + seconds;
  s.waitingOn = other;
}

}  // namespace ck
