#include "engine/platform/BrowserLoop.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <utility>

#include "engine/core/Application.h"

namespace ck {

namespace {

// The browser owns the loop: it outlives Run, so what it needs lives here until the loop stops.
struct Loop {
  std::function<bool(double)> frame;
  double last = -1;  // milliseconds, emscripten_get_now(); negative: no frame since a (re)start
};

void Tick(void* user) {
  Loop& loop = *static_cast<Loop*>(user);
  if (Application::QuitRequested()) {
    emscripten_cancel_main_loop();
    return;
  }
  if (Application::IsPaused()) {
    loop.last = -1;
    return;
  }
  const double now = emscripten_get_now();
  const double seconds = loop.last < 0 ? 1.0 / 60.0 : (now - loop.last) / 1000.0;
  loop.last = now;
  if (!loop.frame(std::clamp(seconds, 0.0, BrowserLoop::kMaxFrameSeconds))) emscripten_cancel_main_loop();
}

}  // namespace

void BrowserLoop::Run(std::function<bool(double seconds)> frame) {
  static Loop loop;
  loop = Loop{std::move(frame)};
  // 0 frames per second: requestAnimationFrame paces the loop; 0: return now rather than unwind main.
  emscripten_set_main_loop_arg(&Tick, &loop, 0, 0);
}

}  // namespace ck
