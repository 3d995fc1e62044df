#pragma once

#include <cmath>

#include "tools/texgen/Canvas.h"

namespace texgen {

inline constexpr float kPi = 3.14159265f;

/// A colour from 0xRRGGBB and an alpha.
inline Rgba Hex(unsigned rgb, float a = 1) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}
/// a to b by t (0 to 1), every channel.
inline Rgba Mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
/// Clockwise angle from straight up, 0 to 2 pi, of (x, y) around (cx, cy) (y down).
inline float AngleFromUp(float x, float y, float cx, float cy) {
  const float a = std::atan2(x - cx, cy - y);
  return a < 0 ? a + 2 * kPi : a;
}

}  // namespace texgen
