/*
 * Maps each screen to a string literal, so the returned view never dangles; a number outside the
 * enum gives "Unknown".
 */
#include "game/flow/ScreenState.h"

namespace curvekick {

std::string_view ScreenStateName(ScreenState state) {
  switch (state) {
    case ScreenState::Game:
      return "Game";
    case ScreenState::Clear:
      return "Clear";
    case ScreenState::Failed:
      return "Failed";
    case ScreenState::Login:
      return "Login";
    case ScreenState::Splash:
      return "Splash";
  }
  return "Unknown";
}

}  // namespace curvekick
