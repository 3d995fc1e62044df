#pragma once

#include <cstdint>

namespace curvekick {

/// Something play did that the player should hear or feel: the kick, and the ball meeting a post (or
/// the crossbar), the net, a wall or board, or a figure.
enum class FeedbackCue : std::int32_t {
  Kick = 0,
  HitPost = 1,
  HitNet = 2,
  HitWall = 3,
  HitFigure = 4,
};

}  // namespace curvekick
