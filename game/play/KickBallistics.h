#pragma once

#include <cmath>
#include <vector>

#include <glm/glm.hpp>

namespace curvekick {

/// The kick's flight as pure functions of numbers: no engine, no scene. A flight starts at point A, is
/// aimed to come back to A's height at point B, leaves at elevation `elevation` (degrees) turned by
/// `curveAngle` (degrees about the vertical axis), bends sideways by `curveGravity`, and falls with
/// `gravity` (the world's vertical gravity, negative). The kick controller and the stages' orbit layout
/// both use them, so the markers a stage shows are the flight the kick takes.
struct KickBallistics {
  static constexpr float kDegToRad = 3.1415927f / 180.0f;

  /// Distance from a to b in the horizontal x-z plane.
  static float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(b.x - a.x, b.z - a.z));
  }

  static bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
  }

  /// Launch speed for the flight from a to b; NaN or infinite where there is none.
  static float Speed(const glm::vec3& a, const glm::vec3& b, float elevation, float curveAngle,
                     float gravity) {
    const float ang = curveAngle * kDegToRad;
    const float e = elevation * kDegToRad;
    const float d = FlatDistance(a, b);
    const float ce = std::cos(e), ca = std::cos(ang);
    // The absolute value keeps the speed real for any angles.
    return std::sqrt(std::abs(d * d * gravity * ca / (d * std::tan(e) * (ce * ca) * (ce * ca) * -2.0f)));
  }

  /// Whether a to b has a flight: a finite, non-zero horizontal speed.
  static bool HasFlight(const glm::vec3& a, const glm::vec3& b, float elevation, float curveAngle,
                        float gravity) {
    // The two points on one vertical, or an elevation of 0 or 90 degrees (where sin 2e vanishes), leave no
    // finite, non-zero horizontal speed.
    if (FlatDistance(a, b) < 1e-6f || std::abs(std::sin(2.0f * elevation * kDegToRad)) < 1e-5f) return false;
    const float s = Speed(a, b, elevation, curveAngle, gravity);
    const float sc = s * std::cos(elevation * kDegToRad) * std::cos(curveAngle * kDegToRad);
    return std::isfinite(s) && std::isfinite(sc * sc) && sc * sc > 0.0f;
  }

  /// The `count` marker positions along the flight, the i-th (from 1) at i / count of the way from a to b,
  /// the last at b; empty when there is no flight or a point is not finite.
  static std::vector<glm::vec3> Markers(const glm::vec3& a, const glm::vec3& b, float elevation,
                                        float curveAngle, float curveGravity, float gravity, int count) {
    std::vector<glm::vec3> placed;
    if (count <= 0 || !HasFlight(a, b, elevation, curveAngle, gravity)) return placed;
    const float ang = curveAngle * kDegToRad;
    const float e = elevation * kDegToRad;
    const float d = FlatDistance(a, b);
    const float s = Speed(a, b, elevation, curveAngle, gravity);
    const float T = 2.0f * (s * std::cos(e) * std::cos(ang)) * (s * std::cos(e) * std::cos(ang));
    placed.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
      const float w = (d / static_cast<float>(count)) * static_cast<float>(i);
      const glm::vec3 p(a.x + w * std::sin(ang) + w * std::tan(ang) + w * w * curveGravity / T,
                        a.y + w * std::tan(e) / std::cos(ang) + w * w * gravity / T,
                        a.z + ((b.z - a.z) / static_cast<float>(count)) * static_cast<float>(i));
      if (!Finite(p)) return {};
      placed.push_back(p);
    }
    return placed;
  }

  /// The launch velocity of the flight from a to b; zero when there is no real speed.
  static glm::vec3 Velocity(const glm::vec3& a, const glm::vec3& b, float elevation, float curveAngle,
                            float gravity) {
    if (!HasFlight(a, b, elevation, curveAngle, gravity)) return glm::vec3(0.0f);
    const float ang = curveAngle * kDegToRad;
    const float e = elevation * kDegToRad;
    const float d = FlatDistance(a, b);
    const float ce = std::cos(e), ca = std::cos(ang);
    const float s2 = d * d * gravity * ca / (d * std::tan(e) * (ce * ca) * (ce * ca) * -2.0f);
    const float s = std::sqrt(s2);
    const glm::vec3 v(s * ce * std::sin(ang), s * std::sin(e), s * ce * ca);
    // No real speed (a negative square, 0 / 0, or an infinite one at 0 or 90 degrees): a zero kick.
    if (!std::isfinite(s) || !Finite(v)) return glm::vec3(0.0f);
    return v;
  }
};

}  // namespace curvekick
