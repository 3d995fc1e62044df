/*
 * Reports each pulse as an event and, if rumble is on, passes it to a game controller. The
 * controller is opened by a pulse and kept for later ones.
 */
#include "engine/platform/DesktopVibrationPlugin.h"

#include <SDL.h>

#include "engine/platform/EventStream.h"

namespace ck {

DesktopVibrationPlugin::DesktopVibrationPlugin(bool rumble) {
  // Stays false if SDL can't start the subsystem, so the destructor quits only what was started.
  rumble_ = rumble && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

DesktopVibrationPlugin::~DesktopVibrationPlugin() {
  if (controller_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
  if (rumble_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DesktopVibrationPlugin::vibrate(int milliseconds) {
  EventStream::Emit("vibrate", {{"ms", milliseconds}});
  if (rumble_) Rumble(milliseconds);
}

void DesktopVibrationPlugin::Rumble(int milliseconds) {
  auto* pad = static_cast<SDL_GameController*>(controller_);
  // An unplugged controller is closed here, which lets the search below pick another.
  if (pad && !SDL_GameControllerGetAttached(pad)) {
    SDL_GameControllerClose(pad);
    pad = nullptr;
  }
  for (int j = 0; !pad && j < SDL_NumJoysticks(); ++j)
    if (SDL_IsGameController(j)) pad = SDL_GameControllerOpen(j);
  controller_ = pad;
  if (pad && milliseconds > 0)
    SDL_GameControllerRumble(pad, 0xFFFF, 0xFFFF, static_cast<Uint32>(milliseconds));
}

}  // namespace ck
