// GraphicsDevice in the browser: a WebGL 2 context on the page's canvas (#canvas). The page lays the
// canvas out; the device sizes its drawing buffer in device pixels and draws straight into it, and the
// browser shows the frame when the animation frame returns.
#include <emscripten/html5.h>

#include <algorithm>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Screen.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/ReadBack.h"

namespace ck {

using namespace gl;

namespace {
// CSS selector of the canvas, shared by the sizing calls and the context creation so that both act
// on the same element.
constexpr const char* kCanvas = "#canvas";
// Non-owning pointer to the open device: Create sets it, the destructor clears it, and the
// caller's unique_ptr owns the object.
GraphicsDevice* current = nullptr;
// Raised before use, so the first device gets 1 and 0 can mean that no device has been seen yet,
// as in Mesh.
std::uint64_t lastSerial = 0;
}  // namespace

struct GraphicsDevice::State {
  // Above 0 once a context exists; the destructor destroys it only in that case.
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
  int width = 0, height = 0;
  float pixelsPerPoint = 1.0f;
  std::uint64_t serial = 0;
};

std::unique_ptr<GraphicsDevice> GraphicsDevice::Create(const Desc& desc, std::string& error) {
  // A second device would draw to the same canvas, so the open one must be destroyed first.
  if (current) {
    error = "a graphics device is already open";
    return nullptr;
  }
  auto state = std::make_unique<State>();
  // At least one pixel each way, so a zero or negative request still gives a canvas with a size.
  state->width = std::max(1, desc.width);
  state->height = std::max(1, desc.height);
  state->pixelsPerPoint = static_cast<float>(emscripten_get_device_pixel_ratio());
  emscripten_set_canvas_element_size(kCanvas, state->width, state->height);

  EmscriptenWebGLContextAttributes attributes;
  // Fills in the defaults, so it has to run before the assignments below or it would overwrite
  // them.
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_TRUE;
  state->context = emscripten_webgl_create_context(kCanvas, &attributes);
  // A failed creation gives a handle of 0 or less, and then the second test is not reached.
  if (state->context <= 0 ||
      emscripten_webgl_make_context_current(state->context) != EMSCRIPTEN_RESULT_SUCCESS) {
    error = "WebGL 2 is not available in this browser";
    return nullptr;
  }
  state->serial = ++lastSerial;
  // The constructor is private, which std::make_unique cannot reach, hence the plain new.
  std::unique_ptr<GraphicsDevice> device(new GraphicsDevice(std::move(state)));
  current = device.get();
  // Passes the size on to Screen. With a request of 0 x 960 it keeps the clamped 1 x 960 from
  // above.
  device->Resize(desc.width, desc.height);
  return device;
}

GraphicsDevice* GraphicsDevice::Current() { return current; }

GraphicsDevice::GraphicsDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}

GraphicsDevice::~GraphicsDevice() {
  if (state_->context > 0) emscripten_webgl_destroy_context(state_->context);
  if (current == this) current = nullptr;
}

bool GraphicsDevice::headless() const { return false; }
int GraphicsDevice::width() const { return state_->width; }
int GraphicsDevice::height() const { return state_->height; }
float GraphicsDevice::pixelsPerPoint() const { return state_->pixelsPerPoint; }
std::uint64_t GraphicsDevice::serial() const { return state_->serial; }

// Unless both arguments are positive the size stays as it is, but the pixel ratio is still read
// again and Screen is still told the size.
void GraphicsDevice::Resize(int width, int height) {
  State& s = *state_;
  if (width > 0 && height > 0) {
    s.width = width;
    s.height = height;
    emscripten_set_canvas_element_size(kCanvas, width, height);
  }
  s.pixelsPerPoint = static_cast<float>(emscripten_get_device_pixel_ratio());
  Screen::SetSize(s.width, s.height);
}

void GraphicsDevice::Present() {}  // the browser shows the frame when the animation frame returns

void GraphicsDevice::SetVSync(bool) {}  // the animation frame is paced by the display

void GraphicsDevice::SetTitle(const std::string& title) { emscripten_set_window_title(title.c_str()); }

// In WebGL, framebuffer 0 is the canvas's own drawing buffer.
void GraphicsDevice::BindTarget() const { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

RgbaImage GraphicsDevice::ReadPixels() const {
  // Another framebuffer may be bound at this point, and the read has to come from the canvas.
  BindTarget();
  return detail::ReadFramebuffer(state_->width, state_->height);
}

bool GraphicsDevice::SavePng(const std::string& path) const { return ReadPixels().SavePng(path); }

}  // namespace ck
