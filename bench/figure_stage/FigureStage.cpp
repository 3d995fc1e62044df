// Frame cost of the heaviest figure stage (scenes/11_Finale.json: a keeper, a dancer, a wobbling figure,
// a flyable figure with its car, and a wrong keeper running at the ball; four rag dolls of eleven bone
// bodies and ten joints each), loaded from the shipped scene file, against the first stage as the
// baseline. Each runs 10 s of game time in 1/60 s frames, headless, without drawing and then drawn
// off-screen at 540 x 960 when a GL device is available. The finale runs twice: as it plays by itself
// (the car throws its figure, the wrong keeper snatches the ball), and with every rag doll knocked over
// at 1 s, the worst case: forty-four dynamic bones falling and settling at once. Prints one result line.
#include <cstdio>
#include <string>

#include "bench/support/StageFrames.h"
#include "engine/animation/Animator.h"
#include "engine/render/GraphicsDevice.h"
#include "game/figures/RagdollableEnemy.h"

namespace {

constexpr int kFrames = 600;  // 10 s of game time
constexpr const char* kFinale = "scenes/11_Finale.json";
constexpr const char* kBaseline = "scenes/01_Stage1.json";

/// Every rag doll of the stage falls, as a hit would make it (the bones' own impulses aside).
void KnockEveryoneOver(ck::Engine& engine) {
  for (curvekick::RagdollableEnemy* f : engine.world().FindObjectsOfType<curvekick::RagdollableEnemy>()) {
    f->SetAllRigidKinematic(false);
    if (f->animator) f->animator->SetEnabled(false);
  }
}

struct Runs {
  ck::bench::StageFrames baseline, finale, knocked;
};

Runs RunAll(ck::GraphicsDevice* device) {
  Runs r;
  r.baseline = ck::bench::TimeStageFrames(kBaseline, kFrames, device);
  r.finale = ck::bench::TimeStageFrames(kFinale, kFrames, device);
  r.knocked = ck::bench::TimeStageFrames(kFinale, kFrames, device, {}, [](ck::Engine& engine, int f) {
    if (f == 60) KnockEveryoneOver(engine);
  });
  return r;
}

}  // namespace

int main() {
  ck::bench::SetUpStageBench();
  const Runs sim = RunAll(nullptr);
  std::string error;
  auto device = ck::bench::OffscreenDevice(error);
  const Runs drawn = device ? RunAll(device.get()) : Runs{};
  std::fprintf(stderr, "figure-stage: %s against %s, %lld physics steps per run%s\n", kFinale, kBaseline,
               sim.finale.steps, device ? "" : (", drawing skipped: " + error).c_str());
  std::printf(
      "figure-stage: frames=%d sim_ms_per_frame stage1=%.3f finale=%.3f knocked=%.3f sim_worst_ms "
      "finale=%.3f "
      "knocked=%.3f drawn_ms_per_frame stage1=%.3f finale=%.3f knocked=%.3f drawn_worst_ms knocked=%.3f\n",
      kFrames, sim.baseline.meanMs, sim.finale.meanMs, sim.knocked.meanMs, sim.finale.worstMs,
      sim.knocked.worstMs, drawn.baseline.meanMs, drawn.finale.meanMs, drawn.knocked.meanMs,
      drawn.knocked.worstMs);
  return 0;
}
