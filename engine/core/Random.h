#pragma once

#include <cstdint>

namespace ck {

/// The engine's seeded random source (one per run; headless runs seed it from --seed).
class Random {
 public:
  static void InitState(std::uint32_t seed);
  /// Uniform in [min, max], both ends included.
  static float Range(float min, float max);
  /// Uniform in [min, max), the top excluded; returns min when max <= min.
  static int Range(int min, int max);
  /// Uniform in [0, 1].
  static float Value();
};

}  // namespace ck
