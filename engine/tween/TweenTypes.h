#pragma once

#include <glm/glm.hpp>

namespace ck {

/// How a tween or sequence repeats: start over from the beginning, or play back and forth.
enum class LoopType { Restart, Yoyo };

/// Which clock drives a tween: scaled game time (Time::DeltaTime) or real time (Time::UnscaledDeltaTime).
enum class Clock { Scaled, Real };

/// How a rotation tween turns: Fast takes the shortest way to the end orientation; FastBeyond360 turns
/// through every intermediate Euler angle, so 0 to -720 degrees makes two full turns.
enum class RotateMode { Fast, FastBeyond360 };

/// The shape of a path between its waypoints: straight segments, or a Catmull-Rom curve through them.
enum class PathType { Linear, CatmullRom };

/// Options of a path tween (Tweens::Path, Tweens::LocalPath).
struct PathDesc {
  PathType type = PathType::Linear;
  int resolution = 10;  // samples per segment used to measure a curved path's length (speed is constant)
  bool closed = false;  // after the last waypoint the path returns to where it began
  /// When above 0, the object turns so that its +z axis looks at the point this fraction of the path
  /// ahead (0.05: five percent ahead), with `up` as the up hint.
  float lookAhead = 0.0f;
  glm::vec3 up{0.0f, 1.0f, 0.0f};
};

/// Options of a position shake (Tweens::ShakePosition).
struct ShakeDesc {
  glm::vec3 strength{1.0f};  // largest offset on each axis, world units
  int vibrato = 10;          // shakes per second
  float randomness = 90.0f;  // degrees; 0 shakes back and forth along one line
  bool snapping = false;     // round the position to whole units
  bool fadeOut = true;       // offsets shrink to zero toward the end
};

}  // namespace ck
