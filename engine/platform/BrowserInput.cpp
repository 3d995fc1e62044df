/*
 * Turns the page's touch, mouse, visibility, resize and rotation events into engine input. Touches
 * and mouse drags pass through OnPointer, which converts page coordinates and calls the pointer
 * sink; visibility changes go straight to the application's pause flag. The constructor registers
 * the handlers with a pointer to State, and the destructor removes them. State remembers which
 * finger or mouse press is being followed, so moves and releases that belong to no followed press
 * are dropped.
 */
#include "engine/platform/BrowserInput.h"

#include <emscripten/emscripten.h>

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Application.h"

// Calls into the page (JavaScript), outside any namespace as they have C linkage.
// The canvas's box on the page: left, top, width, height in CSS pixels (relative to the viewport).
EM_JS(void, ck_canvas_box, (double* out), {
  const r = Module['canvas'].getBoundingClientRect();
  HEAPF64[out >> 3] = r.left;
  HEAPF64[(out >> 3) + 1] = r.top;
  HEAPF64[(out >> 3) + 2] = r.width;
  HEAPF64[(out >> 3) + 3] = r.height;
});

namespace ck {

namespace {

constexpr const char* kCanvas = "#canvas";

}  // namespace

struct BrowserInput::State {
  Desc desc;
  int finger = -1;  // the touch being followed; -1 none
  bool mouseDown = false;

  /// A page event for the pointer, in page (CSS) coordinates.
  void OnPointer(PointerPhase phase, double pageX, double pageY);
};

namespace {

BrowserInput::State& Self(void* user) { return *static_cast<BrowserInput::State*>(user); }

// Looks a finger up by its identifier, because its index in the list can change from one event to
// the next. With `changedOnly`, a finger that is merely listed while another one caused the event
// doesn't count.
const EmscriptenTouchPoint* Find(const EmscriptenTouchEvent& e, int id, bool changedOnly) {
  for (int i = 0; i < e.numTouches; ++i) {
    const EmscriptenTouchPoint& t = e.touches[i];
    if (t.identifier == id && (!changedOnly || t.isChanged)) return &t;
  }
  return nullptr;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
  BrowserInput::State& self = Self(user);
  if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
    // While one finger is followed, further ones are ignored until it lifts or is cancelled.
    if (self.finger < 0) {
      for (int i = 0; i < e->numTouches; ++i) {
        // The event also lists fingers that were already down; only one that has just landed may
        // start a drag.
        if (!e->touches[i].isChanged) continue;
        self.finger = static_cast<int>(e->touches[i].identifier);
        self.OnPointer(PointerPhase::Down, e->touches[i].clientX, e->touches[i].clientY);
        break;
      }
    }
  } else if (self.finger >= 0) {
    const bool moving = type == EMSCRIPTEN_EVENT_TOUCHMOVE;
    // A release must come from the followed finger itself: when a second finger lifts, the first
    // may still be listed, but unchanged, and its drag goes on. Moves need no such test, since
    // repeating an unchanged position does no harm.
    if (const EmscriptenTouchPoint* t = Find(*e, self.finger, !moving)) {
      if (moving) {
        self.OnPointer(PointerPhase::Move, t->clientX, t->clientY);
      } else {  // lifted or cancelled: the drag ends where the finger was
        // Cleared before the sink runs, so the state already says that no finger is down during
        // the Up call.
        self.finger = -1;
        self.OnPointer(PointerPhase::Up, t->clientX, t->clientY);
      }
    }
  }
  return EM_TRUE;  // no scrolling, zooming or emulated mouse events
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
  BrowserInput::State& self = Self(user);
  // A move isn't caused by a button, so its `button` value says nothing and only presses and
  // releases are filtered to the left one.
  if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && !self.mouseDown && self.finger < 0) {
    self.mouseDown = true;
    self.OnPointer(PointerPhase::Down, e->clientX, e->clientY);
    return EM_TRUE;
  }
  // Without a press that began on the canvas, moves and releases anywhere in the window are left
  // to the page.
  if (!self.mouseDown) return EM_FALSE;
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    self.OnPointer(PointerPhase::Move, e->clientX, e->clientY);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
    self.mouseDown = false;
    self.OnPointer(PointerPhase::Up, e->clientX, e->clientY);
  }
  return EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  Application::SetPaused(e->hidden != 0);
  return EM_FALSE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* user) {
  BrowserInput::State& self = Self(user);
  // The callback takes no size; a receiver can ask CanvasPixelSize for the new one.
  if (self.desc.resized) self.desc.resized();
  return EM_FALSE;
}

EM_BOOL OnOrientation(int, const EmscriptenOrientationChangeEvent*, void* user) {
  // OnResize reads only `user`, so the null event is fine.
  return OnResize(0, nullptr, user);
}

// Starts delivering the page's events to `self`, or stops when it is null.
void Listen(BrowserInput::State* self) {
  // Registering a null callback removes the handler, so one list of calls serves both directions
  // and the two can't drift apart.
  const bool on = self != nullptr;
  emscripten_set_touchstart_callback(kCanvas, self, EM_TRUE, on ? OnTouch : nullptr);
  emscripten_set_touchmove_callback(kCanvas, self, EM_TRUE, on ? OnTouch : nullptr);
  emscripten_set_touchend_callback(kCanvas, self, EM_TRUE, on ? OnTouch : nullptr);
  emscripten_set_touchcancel_callback(kCanvas, self, EM_TRUE, on ? OnTouch : nullptr);
  // Down on the canvas; moves and the release anywhere, so a drag that leaves the canvas still ends.
  emscripten_set_mousedown_callback(kCanvas, self, EM_TRUE, on ? OnMouse : nullptr);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, on ? OnMouse : nullptr);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, on ? OnMouse : nullptr);
  emscripten_set_visibilitychange_callback(self, EM_FALSE, on ? OnVisibility : nullptr);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, on ? OnResize : nullptr);
  emscripten_set_orientationchange_callback(self, EM_FALSE, on ? OnOrientation : nullptr);
}

}  // namespace

// State lives on the heap, so the address handed to the browser stays the same for this object's
// whole life.
BrowserInput::BrowserInput(Desc desc) : state_(std::make_unique<State>(State{.desc = std::move(desc)})) {
  Listen(state_.get());
}

// The handlers go first: the destructor's body runs before state_ is freed, so no event can reach
// a dead State.
BrowserInput::~BrowserInput() { Listen(nullptr); }

void BrowserInput::CanvasPixelSize(int& width, int& height) {
  double box[4] = {};
  ck_canvas_box(box);
  const double ratio = emscripten_get_device_pixel_ratio();
  // Rounded to the nearest pixel: 411 CSS pixels at a ratio of 1.5 give 616.5, hence 617. The
  // lower bound of 1 keeps a canvas without layout from asking for an empty buffer.
  width = std::max(1, static_cast<int>(std::lround(box[2] * ratio)));
  height = std::max(1, static_cast<int>(std::lround(box[3] * ratio)));
}

// Example: a box at left 10, top 20, sized 400 by 300, with an 800 by 600 buffer has a scale of 2.
// Page point (110, 70) becomes x = 100 * 2 = 200 and y = 600 - 50 * 2 = 500, as y counts up from
// the bottom.
void BrowserInput::State::OnPointer(PointerPhase phase, double pageX, double pageY) {
  if (!desc.pointer) return;
  double box[4] = {};
  ck_canvas_box(box);
  int width = 1, height = 1;
  emscripten_get_canvas_element_size(kCanvas, &width, &height);
  // The box is read anew for each event, so scrolling or resizing needs no cache update; a
  // collapsed box falls back to scale 1 instead of dividing by zero.
  const double sx = box[2] > 0 ? width / box[2] : 1.0;
  const double sy = box[3] > 0 ? height / box[3] : 1.0;
  desc.pointer(
      phase, {static_cast<float>((pageX - box[0]) * sx), static_cast<float>(height - (pageY - box[1]) * sy)});
}

}  // namespace ck
