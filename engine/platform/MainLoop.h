#pragma once

#include <functional>

namespace ck {

class Engine;
class SdlEventPump;

/// Drives Engine::Frame (the frame order is written down in engine/core/Engine.h): headless with a fixed
/// 1/60 s frame, so the same inputs give the same run frame for frame, or in a window at the target
/// frame rate with real elapsed time. Both stop once Application::Quit() was called.
class MainLoop {
 public:
  /// The frame time of headless runs, seconds.
  static constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
  /// Headless frames in `seconds` (rounded), for any time a double holds: past about 1.5e17 seconds the
  /// count stays at the largest one.
  static long long HeadlessFrames(double seconds);

  /// Runs headless frames while `beforeFrame` (called first, once per frame: feed input here) returns
  /// true; returns the number of frames run.
  static long long RunHeadless(Engine& engine, const std::function<bool()>& beforeFrame);

  /// Runs windowed frames: pump the window's events, run one frame with the real time since the last,
  /// call `present`, then wait out the rest of the frame at Application::TargetFrameRate() unless VSync
  /// paces it. While the application is paused (minimised) only events are pumped. With
  /// `fixedFrameSeconds` > 0 every frame advances the game by exactly that much instead of the real
  /// time (a recorded run, so that its headless replay plays the same frames).
  static void RunWindowed(Engine& engine, SdlEventPump& events, const std::function<void()>& present,
                          double fixedFrameSeconds = 0.0);
};

}  // namespace ck
