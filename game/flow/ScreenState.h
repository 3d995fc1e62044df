#pragma once

#include <cstdint>
#include <string_view>

namespace curvekick {

/// The five screens of the game; the current one decides which canvas is open.
enum class ScreenState : std::int32_t {
  Game = 0,
  Clear = 1,
  Failed = 2,
  Login = 3,
  Splash = 4,
};

/// The screen's name as the event stream and scenario conditions spell it ("Game", "Clear" ...).
std::string_view ScreenStateName(ScreenState state);

}  // namespace curvekick
