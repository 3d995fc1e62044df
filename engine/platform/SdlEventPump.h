#pragma once

#include <functional>

#include "engine/platform/PointerPhase.h"

namespace ck {

/// Turns the window's SDL events into engine input, once a frame: the left mouse button is one finger
/// (pointer y flipped to a bottom-left origin, window coordinates scaled to drawable pixels), closing the
/// window or pressing Escape quits, minimising and restoring pause and resume the application, and a
/// resize reports the new drawable size. SDL's video subsystem must already be up (the graphics device
/// starts it).
class SdlEventPump {
 public:
  struct Desc {
    PointerSink pointer;                                 // where finger input goes
    std::function<void(int width, int height)> resized;  // pixels
  };
  explicit SdlEventPump(Desc desc);

  /// Handles every pending event.
  void Pump();

 private:
  Desc desc_;
  bool pressed_ = false;
};

}  // namespace ck
