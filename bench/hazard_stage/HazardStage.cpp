// Frame cost of the busiest hazard stage (scenes/25_SawAndBalls.json: ninety poured balls bouncing in a
// pen of barriers, a saw cutting the ground away, a camera shake and dust), loaded from the shipped
// scene file as the game loads it. Runs its first 10 s of game time in 1/60 s frames, headless: first
// without drawing, then again drawing every frame off-screen at a phone's 540 x 960 when a GL device is
// available. Prints one result line: per-frame milliseconds (mean and worst) and the balls poured.
#include <cstdio>
#include <string>

#include "bench/support/StageFrames.h"
#include "engine/render/GraphicsDevice.h"
#include "game/gimmicks/hazards/Ball.h"

namespace {

constexpr int kFrames = 600;  // 10 s of game time
constexpr const char* kStage = "scenes/25_SawAndBalls.json";

struct Timing {
  double meanMs = 0, worstMs = 0;
  int balls = 0;
  long long steps = 0;
};

Timing Run(ck::GraphicsDevice* device) {
  Timing t;
  const ck::bench::StageFrames f =
      ck::bench::TimeStageFrames(kStage, kFrames, device, [&](ck::Engine& engine) {
        t.balls = static_cast<int>(engine.world().FindObjectsOfType<curvekick::Ball>().size());
      });
  t.meanMs = f.meanMs;
  t.worstMs = f.worstMs;
  t.steps = f.steps;
  return t;
}

}  // namespace

int main() {
  ck::bench::SetUpStageBench();
  const Timing sim = Run(nullptr);

  std::string error;
  auto device = ck::bench::OffscreenDevice(error);
  const Timing drawn = device ? Run(device.get()) : Timing{};
  std::fprintf(stderr, "hazard-stage: %s, %lld physics steps per run%s\n", kStage, sim.steps,
               device ? "" : (", drawing skipped: " + error).c_str());
  std::printf(
      "hazard-stage: frames=%d balls=%d sim_ms_per_frame=%.3f sim_worst_ms=%.3f drawn_ms_per_frame=%.3f "
      "drawn_worst_ms=%.3f\n",
      kFrames, sim.balls, sim.meanMs, sim.worstMs, drawn.meanMs, drawn.worstMs);
  return 0;
}
