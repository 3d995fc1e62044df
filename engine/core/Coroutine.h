#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace ck {

class Component;

/// Shared state of one running routine: lets a handle stop it and other routines wait for it.
struct CoroutineState {
  std::coroutine_handle<> handle;
  bool done = false;
  // What the routine waits for before its next step.
  enum class Wait { None, Frame, Scaled, Real, Routine } wait = Wait::None;
  double until = 0.0;           // Scaled/Real: the clock reading at which it resumes
  long long suspendFrame = -1;  // frame in which it last suspended; it resumes no earlier than the next
  std::shared_ptr<CoroutineState> waitingOn;
  std::exception_ptr error;
};

/// Handle to a started routine: stop it with Component::StopCoroutine, or `co_await` it from another.
class CoroutineHandle {
 public:
  CoroutineHandle() = default;
  explicit CoroutineHandle(std::shared_ptr<CoroutineState> s) : state_(std::move(s)) {}
  bool done() const { return !state_ || state_->done; }
  const std::shared_ptr<CoroutineState>& state() const { return state_; }

 private:
  std::shared_ptr<CoroutineState> state_;
};

/// A routine: a C++20 coroutine returning Coroutine, started with Component::StartCoroutine.
///
///   Coroutine Blink() {
///     co_await WaitForSeconds(0.5f);   // scaled game time
///     co_await WaitForSecondsRealtime(1.0f);
///     co_await NextFrame();
///   }
class Coroutine {
 public:
  struct promise_type {
    std::shared_ptr<CoroutineState> state = std::make_shared<CoroutineState>();
    Coroutine get_return_object() {
      state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
      return Coroutine(state);
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      state->done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() {
      state->error = std::current_exception();
      state->done = true;
    }
  };

  Coroutine(Coroutine&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Coroutine& operator=(Coroutine&&) = delete;
  ~Coroutine() {
    // Never started: free the frame here. Once started the scheduler owns it.
    if (state_ && state_->handle) state_->handle.destroy();
  }
  std::shared_ptr<CoroutineState> Release() { return std::exchange(state_, nullptr); }

 private:
  explicit Coroutine(std::shared_ptr<CoroutineState> s) : state_(std::move(s)) {}
  std::shared_ptr<CoroutineState> state_;
};

namespace detail {
/// Awaitable that records what the routine waits for; the scheduler resumes it.
struct WaitAwaiter {
  CoroutineState::Wait kind;
  double seconds = 0.0;
  std::shared_ptr<CoroutineState> other;
  bool await_ready() const noexcept {
    return kind == CoroutineState::Wait::Routine && (!other || other->done);
  }
  void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const;
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Resume at the next frame's coroutine phase.
inline detail::WaitAwaiter NextFrame() { return {CoroutineState::Wait::Frame, 0.0, nullptr}; }
/// Resume once `seconds` of scaled game time have passed.
inline detail::WaitAwaiter WaitForSeconds(float seconds) {
  return {CoroutineState::Wait::Scaled, seconds, nullptr};
}
/// Resume once `seconds` of real (unscaled) time have passed.
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
  return {CoroutineState::Wait::Real, seconds, nullptr};
}
/// Resume when another routine has finished.
inline detail::WaitAwaiter WaitFor(const CoroutineHandle& other) {
  return {CoroutineState::Wait::Routine, 0.0, other.state()};
}

}  // namespace ck
