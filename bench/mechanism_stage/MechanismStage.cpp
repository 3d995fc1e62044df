// Frame cost of a mechanism stage loaded from its shipped scene file as the game loads it, with nobody
// kicking (belts, wind, figures, movers and goals all running), in 1/60 s frames, headless: a minute of
// game time without drawing, then its first 10 s again drawing every frame off-screen at a phone's
// 540 x 960 when a GL device is available. Prints one result line: per-frame milliseconds (mean and worst).
//   mechanism_stage [SCENE_SUFFIX]   default "_Switch.json", the busiest (a rag-doll switch figure and its
//                                    belt of stacks, the wind, a sliding goal and its tacklers)
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/support/StageFrames.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/tween/Tweens.h"

int main(int argc, char** argv) {
  constexpr int kFrames = 3600;      // a minute of game time
  constexpr int kDrawnFrames = 600;  // 10 s drawn: drawing is the slow part
  const std::string suffix = argc > 1 ? argv[1] : "_Switch.json";
  std::string scene;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(CK_SOURCE_ASSETS) + "/scenes"))
    if (entry.path().filename().string().ends_with(suffix))
      scene = "scenes/" + entry.path().filename().string();
  if (scene.empty()) {
    std::fprintf(stderr, "mechanism_stage: no scene file ends in %s\n", suffix.c_str());
    return 2;
  }
  ck::bench::SetUpStageBench();
  int tweens = 0;
  const ck::bench::StageFrames sim = ck::bench::TimeStageFrames(
      scene, kFrames, nullptr, [&](ck::Engine&) { tweens = ck::Tweens::ActiveCount(); });
  std::string error;
  auto device = ck::bench::OffscreenDevice(error);
  const ck::bench::StageFrames drawn =
      device ? ck::bench::TimeStageFrames(scene, kDrawnFrames, device.get()) : ck::bench::StageFrames{};
  if (!device) std::fprintf(stderr, "mechanism-stage: drawing skipped: %s\n", error.c_str());
  std::printf(
      "mechanism-stage: scene=%s frames=%d drawn_frames=%d tweens=%d sim_ms_per_frame=%.3f sim_worst_ms=%.3f "
      "drawn_ms_per_frame=%.3f "
      "drawn_worst_ms=%.3f\n",
      scene.c_str(), kFrames, kDrawnFrames, tweens, sim.meanMs, sim.worstMs, drawn.meanMs, drawn.worstMs);
  return 0;
}
