#include "engine/platform/MainLoop.h"

#include <cmath>
#include <limits>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/platform/SdlEventPump.h"

namespace ck {

long long MainLoop::RunHeadless(Engine& engine, const std::function<bool()>& beforeFrame) {
  long long frames = 0;
  while (!Application::QuitRequested() && (!beforeFrame || beforeFrame())) {
    engine.Frame(kHeadlessFrameSeconds);
    ++frames;
  }
  return frames;
}

long long MainLoop::HeadlessFrames(double seconds) {
  const double frames = seconds / kHeadlessFrameSeconds;
  if (!(frames < 9.0e18)) return std::numeric_limits<long long>::max();
  return frames <= 0 ? 0 : std::llround(frames);
}

void MainLoop::RunWindowed(Engine& engine, SdlEventPump& events, const std::function<void()>& present,
                           double fixedFrameSeconds) {
  const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  Uint64 deadline = last;  // when the next frame is due, paced at the target rate
  while (!Application::QuitRequested()) {
    events.Pump();
    if (Application::QuitRequested()) break;
    if (Application::IsPaused()) {
      SDL_Delay(50);
      last = deadline = SDL_GetPerformanceCounter();  // no catch-up after a resume
      continue;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    engine.Frame(fixedFrameSeconds > 0.0
                     ? fixedFrameSeconds
                     : static_cast<double>(now - last) / static_cast<double>(ticksPerSecond));
    last = now;
    if (present) present();

    const int fps = Application::TargetFrameRate();
    if (fps <= 0 || Application::VSync()) continue;
    // Deadlines advance by whole frames, so millisecond sleeps average out to the exact rate; a frame
    // that overran by more than a frame starts a new schedule instead of rushing to catch up.
    const Uint64 budget = ticksPerSecond / static_cast<Uint64>(fps);
    deadline += budget;
    const Uint64 after = SDL_GetPerformanceCounter();
    if (after > deadline + budget) {
      deadline = after;
    } else if (after < deadline) {
      SDL_Delay(static_cast<Uint32>((deadline - after) * 1000 / ticksPerSecond));
    }
  }
}

}  // namespace ck
