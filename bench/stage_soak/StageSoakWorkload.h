#pragma once
// What stage_soak and stage_soak_bullet share of the stage-soak definition (shared/benchmarks.md).
#include <cmath>
#include <cstdint>

namespace ck::bench {

constexpr int kSoakFrames = 1200;
constexpr int kSoakSteps = 1000;
constexpr int kSoakSpheres = 200;
constexpr int kSoakKickStep = 50;

/// The definition's generator: a 32-bit LCG read as u in [0, 1) in double, giving -8 + 16 u.
struct SoakGenerator {
  std::uint32_t state = 20240611u;
  float Coordinate() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(-8.0 + 16.0 * (static_cast<double>(state) / 4294967296.0));
  }
};

/// x of mover k at time t.
inline float MoverX(int k, double t) {
  return static_cast<float>(-6.0 + 12.0 / 7.0 * k + 2.0 * std::sin(1.5 * t + k));
}

}  // namespace ck::bench
