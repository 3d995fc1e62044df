/*
 * Draws floats and integers from the current engine's one generator, so both kinds of draw advance
 * the same sequence.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace ck {

void Random::InitState(std::uint32_t seed) { Engine::Current().rng().seed(seed); }
float Random::Range(float min, float max) {
  const double u = static_cast<double>(Engine::Current().rng()()) / 4294967295.0;  // [0, 1], both ends
  return static_cast<float>(min + (max - min) * u);
}
int Random::Range(int min, int max) {
  // An empty range returns before drawing, so it leaves the sequence where it was.
  if (max <= min) return min;
  // Widened to 64 bits because max - min can overflow an int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  const std::uint64_t r = (static_cast<std::uint64_t>(Engine::Current().rng()()) * span) >> 32;
  return static_cast<int>(min + static_cast<std::int64_t>(r));
}
float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace ck
