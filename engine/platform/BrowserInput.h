#pragma once

#include <functional>
#include <memory>

#include "engine/platform/PointerPhase.h"

namespace ck {

/// The page's input, turned into engine input as the browser delivers it (between animation frames):
/// the first finger on the canvas, or the left mouse button, is the one pointer (page coordinates scaled
/// to the canvas's drawing-buffer pixels, origin bottom-left); hiding the tab pauses the application and
/// showing it resumes it; a resize or rotation of the page reports the canvas's new size. Touches are
/// kept from the page (no scrolling, zooming or emulated mouse clicks). One instance at a time.
class BrowserInput {
 public:
  struct Desc {
    PointerSink pointer;            // where finger input goes
    std::function<void()> resized;  // the page was resized or rotated
  };
  explicit BrowserInput(Desc desc);
  ~BrowserInput();
  BrowserInput(const BrowserInput&) = delete;
  BrowserInput& operator=(const BrowserInput&) = delete;

  /// The canvas's size on the page times the device's pixel ratio: the drawing-buffer size that shows
  /// it sharp, in pixels.
  static void CanvasPixelSize(int& width, int& height);

  /// What the page's callbacks work on (defined with them).
  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace ck
