/*
 * Opens and owns the single SDL window and OpenGL 3.3 context, drawing either to the window's back
 * buffer or, when headless, to a framebuffer of its own. Create checks for a display, starts SDL
 * video, makes the window and context, loads the GL functions and then calls Resize, which settles
 * the size and passes it to Screen. The State struct holds the handles, and its Release undoes
 * whatever part of that sequence was reached. `current` enforces one device at a time.
 */
#include "engine/render/GraphicsDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/ReadBack.h"

namespace ck {

using namespace gl;

namespace {
GraphicsDevice* current = nullptr;
// Incremented for each device that gets a working context and never reset, so a device opened
// after another has closed has a different serial.
std::uint64_t lastSerial = 0;

// CK_ALLOW_OFFSCREEN_WINDOW=1 lets a window open on SDL's offscreen driver, which draws nowhere: tests
// drive windowed play that way on machines without a display.
bool OffscreenWindowAllowed() {
  const char* allow = std::getenv("CK_ALLOW_OFFSCREEN_WINDOW");
  return allow && std::strcmp(allow, "1") == 0;
}

// A driver named in SDL_VIDEODRIVER decides alone: "dummy" is refused even when DISPLAY is set.
// Only without one do the X11 and Wayland variables count, and an empty value is the same as
// unset.
bool HasDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver)
    return (std::strcmp(driver, "offscreen") != 0 || OffscreenWindowAllowed()) &&
           std::strcmp(driver, "dummy") != 0;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}
}  // namespace

// Has no destructor, so each path that gives up after video has started must call Release itself
// or destroy the device that owns the state.
struct GraphicsDevice::State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool headless = false;
  bool ownsVideo = false;
  int width = 0, height = 0;
  float pixelsPerPoint = 1.0f;
  std::uint64_t serial = 0;
  // Off-screen target (headless only).
  GLuint fbo = 0, color = 0, depth = 0;

  // Creates the GL objects once and gives the same renderbuffers new storage on later calls, so a
  // resize leaks nothing. It leaves `fbo` bound, which the completeness check in Create relies on.
  void MakeTarget() {
    if (!headless) return;
    if (!fbo) {
      glGenFramebuffers(1, &fbo);
      glGenRenderbuffers(1, &color);
      glGenRenderbuffers(1, &depth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  }

  void Release() {
    if (context) {
      // The GL objects must go while their context still exists, and the context before its
      // window.
      if (fbo) {
        glDeleteFramebuffers(1, &fbo);
        glDeleteRenderbuffers(1, &color);
        glDeleteRenderbuffers(1, &depth);
      }
      SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    // Once a context was made, the video subsystem (and the OpenGL driver) stays up for the rest of the
    // run: unloading Mesa's driver leaves its own allocations unreachable, and reloading it is slow.
    if (ownsVideo && !context) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Cleared handles make a second Release do nothing; this must follow the `context` test above.
    context = nullptr;
    window = nullptr;
    ownsVideo = false;
  }
};

std::unique_ptr<GraphicsDevice> GraphicsDevice::Create(const Desc& desc, std::string& error) {
  if (current) {
    error = "a graphics device is already open";
    return nullptr;
  }
  if (!desc.headless && !HasDisplay()) {
    error = "no display is available to open a window";
    return nullptr;
  }
  auto state = std::make_unique<State>();
  state->headless = desc.headless;
  state->width = std::max(1, desc.width);
  state->height = std::max(1, desc.height);
  // The driver is chosen during SDL_InitSubSystem, so the hint has to come first.
  if (desc.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error =
        desc.headless ? "off-screen rendering is not available" : "no display is available to open a window";
    return nullptr;
  }
  state->ownsVideo = true;
  // Holds one reference to the OpenGL library for the rest of the run (see State::Release).
  static const bool glLibrary = SDL_GL_LoadLibrary(nullptr) == 0;
  (void)glLibrary;
  // SDL may have settled on a driver that the environment never named, so the one actually running
  // is checked again after start-up.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!desc.headless && driver &&
      ((std::strcmp(driver, "offscreen") == 0 && !OffscreenWindowAllowed()) ||
       std::strcmp(driver, "dummy") == 0)) {
    state->Release();
    error = "no display is available to open a window";
    return nullptr;
  }
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (desc.headless) {
    flags |= SDL_WINDOW_HIDDEN;
  } else {
    flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 4);
  }
  const int pos = SDL_WINDOWPOS_CENTERED;
  state->window = SDL_CreateWindow(desc.title.c_str(), pos, pos, state->width, state->height, flags);
  if (!state->window && !desc.headless) {  // no multisampling on this display: try without
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    state->window = SDL_CreateWindow(desc.title.c_str(), pos, pos, state->width, state->height, flags);
  }
  if (state->window) state->context = SDL_GL_CreateContext(state->window);
  const char* missing = nullptr;
  // Also reached with no window, since the context then stays null. The short-circuit keeps
  // gl::Load from running without a context.
  if (!state->context || !gl::Load(SDL_GL_GetProcAddress, &missing)) {
    state->Release();
    error = "OpenGL 3.3 is not available";
    return nullptr;
  }
  SDL_GL_SetSwapInterval(desc.vsync ? 1 : 0);
  state->serial = ++lastSerial;

  std::unique_ptr<GraphicsDevice> device(new GraphicsDevice(std::move(state)));
  // Registered before the remaining steps; if the framebuffer check fails, reset() runs the
  // destructor, which clears it again.
  current = device.get();
  // Passes the unclamped size: for a headless 0x600 request Resize ignores both values, and the
  // 1x600 clamped earlier stays.
  device->Resize(desc.width, desc.height);
  if (device->state_->headless && glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    device.reset();
    error = "off-screen rendering is not available";
    return nullptr;
  }
  return device;
}

GraphicsDevice* GraphicsDevice::Current() { return current; }

GraphicsDevice::GraphicsDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}

GraphicsDevice::~GraphicsDevice() {
  state_->Release();
  if (current == this) current = nullptr;
}

bool GraphicsDevice::headless() const { return state_->headless; }
int GraphicsDevice::width() const { return state_->width; }
int GraphicsDevice::height() const { return state_->height; }
float GraphicsDevice::pixelsPerPoint() const { return state_->pixelsPerPoint; }
std::uint64_t GraphicsDevice::serial() const { return state_->serial; }

// The arguments matter only when headless; a window's size is read back from SDL. Screen is
// updated in both cases, so cameras and pointer code see the same pixels.
void GraphicsDevice::Resize(int width, int height) {
  State& s = *state_;
  if (s.headless) {
    if (width > 0 && height > 0) {
      s.width = width;
      s.height = height;
    }
    s.MakeTarget();
  } else {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(s.window, &pw, &ph);
    SDL_GetWindowSize(s.window, &ww, &wh);
    // At least 1, so dividing by the height for an aspect ratio stays defined when SDL reports an
    // empty drawable.
    s.width = std::max(1, pw);
    s.height = std::max(1, ph);
    // A drawable 1600 wide in a window 800 wide gives 2 pixels per point.
    s.pixelsPerPoint = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
  }
  Screen::SetTargetSize(s.width, s.height);
}

void GraphicsDevice::Present() {
  if (!state_->headless) {
    SDL_GL_SwapWindow(state_->window);
    return;
  }
  // Off-screen nothing swaps, and Mesa's software driver holds every queued frame's commands until
  // something flushes them: a presented off-screen frame is sent on its way like a swapped one.
  gl::glFinish();
}

void GraphicsDevice::SetVSync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

void GraphicsDevice::SetTitle(const std::string& title) { SDL_SetWindowTitle(state_->window, title.c_str()); }

// Framebuffer 0 is the window's own. Code that binds another framebuffer must call this before
// drawing to the screen again.
void GraphicsDevice::BindTarget() const {
  glBindFramebuffer(GL_FRAMEBUFFER, state_->headless ? state_->fbo : 0);
  if (!state_->headless) glDrawBuffer(GL_BACK);
}

// For a window, call this before Present: the back buffer's contents are undefined after a swap.
// It leaves the device's target bound.
RgbaImage GraphicsDevice::ReadPixels() const {
  BindTarget();
  if (!state_->headless) glReadBuffer(GL_BACK);
  return detail::ReadFramebuffer(state_->width, state_->height);
}

bool GraphicsDevice::SavePng(const std::string& path) const { return ReadPixels().SavePng(path); }

}  // namespace ck
