/*
 * Drains SDL's event queue and routes each event either to the callbacks in `desc_` or to
 * Application. `pressed_` carries the left button's state from one Pump to the next, so a drag can
 * span many frames and motion is reported only while the button is held. Positions pass through
 * ToPixel before they reach the pointer callback.
 */
#include "engine/platform/SdlEventPump.h"

#include <utility>

#include <SDL.h>

#include "engine/core/Application.h"

namespace ck {

namespace {

// Window coordinates of a mouse event to drawable pixels with a bottom-left origin.
glm::vec2 ToPixel(Uint32 windowId, int x, int y) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  // An event whose window can't be found keeps its raw coordinates, neither scaled nor flipped.
  if (!window) return {static_cast<float>(x), static_cast<float>(y)};
  int w = 1, h = 1, pw = 1, ph = 1;
  SDL_GetWindowSize(window, &w, &h);
  SDL_GL_GetDrawableSize(window, &pw, &ph);
  if (w <= 0 || h <= 0) return {static_cast<float>(x), static_cast<float>(y)};
  const float sx = static_cast<float>(pw) / static_cast<float>(w);
  const float sy = static_cast<float>(ph) / static_cast<float>(h);
  // With an 800x600 window and a 1600x1200 drawable both scales are 2, so (100, 50) becomes (200,
  // 1200 - 100) = (200, 1100).
  return {static_cast<float>(x) * sx, static_cast<float>(ph) - static_cast<float>(y) * sy};
}

}  // namespace

SdlEventPump::SdlEventPump(Desc desc) : desc_(std::move(desc)) {}

void SdlEventPump::Pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        Application::Quit();
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE) Application::Quit();
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Testing `pressed_` here and on release makes Down and Up alternate; the flag changes
        // even when no callback is set.
        if (e.button.button == SDL_BUTTON_LEFT && !pressed_) {
          pressed_ = true;
          if (desc_.pointer)
            desc_.pointer(PointerPhase::Down, ToPixel(e.button.windowID, e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (pressed_ && desc_.pointer)
          desc_.pointer(PointerPhase::Move, ToPixel(e.motion.windowID, e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
          pressed_ = false;
          if (desc_.pointer)
            desc_.pointer(PointerPhase::Up, ToPixel(e.button.windowID, e.button.x, e.button.y));
        }
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            Application::Quit();
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            Application::SetPaused(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
            Application::SetPaused(false);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (desc_.resized) {
              // The event's own size is in window coordinates and serves only as the fallback when
              // the window can't be looked up.
              int pw = e.window.data1, ph = e.window.data2;
              if (SDL_Window* window = SDL_GetWindowFromID(e.window.windowID))
                SDL_GL_GetDrawableSize(window, &pw, &ph);
              desc_.resized(pw, ph);
            }
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace ck
