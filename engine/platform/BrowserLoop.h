#pragma once

#include <functional>

namespace ck {

/// The frame in the browser: the page's animation frame calls `frame` with the real time since the last
/// one (seconds, at most kMaxFrameSeconds so a stalled tab does not jump the game ahead). While the
/// application is paused (the tab hidden) no frame runs, and the first frame after a resume starts a
/// new clock. Once Application::Quit() was called, or `frame` returned false, the loop stops.
/// Run returns at once: the browser keeps calling back after main() has returned.
class BrowserLoop {
 public:
  static constexpr double kMaxFrameSeconds = 0.1;

  static void Run(std::function<bool(double seconds)> frame);
};

}  // namespace ck
