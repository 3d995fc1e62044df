// A mechanism stage played headless as fast as it goes: the shipped stage file with every component
// registered as in the game, stepped in 1/60 s frames for a minute of game time with nobody kicking
// (belts, wind, figures, movers and goals all running). Rendering is not part of it (render_frame
// measures a frame of the renderer). Prints one result line.
//   mechanism_stage [SCENE_SUFFIX] [FRAMES]   default: the squeezed-goal stage, 3600 frames

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/RegisterAllComponents.h"
#include "game/flow/ProcessState.h"

int main(int argc, char** argv) {
  const std::string suffix = argc > 1 ? argv[1] : "_Squeeze.json";
  const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3600;
  std::string scene;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(CK_SOURCE_ASSETS) + "/scenes"))
    if (entry.path().filename().string().ends_with(suffix)) scene = entry.path().filename().string();
  if (scene.empty()) {
    std::fprintf(stderr, "mechanism_stage: no scene file ends in %s\n", suffix.c_str());
    return 2;
  }

  ck::Log::SetStderr(false);
  ck::Engine engine;
  curvekick::RegisterAllComponents();
  ck::Assets::SetRoots({CK_SOURCE_ASSETS, CK_GENERATED_ASSETS});
  curvekick::ProcessState::Reset();
  ck::Random::InitState(12345);
  ck::SceneLoader::LoadScene(engine.world(), "scenes/" + scene);
  for (int f = 0; f < 60; ++f) engine.Frame(1.0 / 60.0);  // every Start has run

  std::vector<double> frameMs;
  frameMs.reserve(static_cast<std::size_t>(frames));
  const auto start = std::chrono::steady_clock::now();
  for (int f = 0; f < frames; ++f) {
    const auto a = std::chrono::steady_clock::now();
    engine.Frame(1.0 / 60.0);
    frameMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
  }
  const double wall =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::sort(frameMs.begin(), frameMs.end());
  std::printf(
      "mechanism-stage: scene=%s frames=%d wall_ms=%.1f us_per_frame=%.1f p99_us=%.1f max_us=%.1f "
      "tweens=%d\n",
      scene.c_str(), frames, wall, 1000.0 * wall / frames, 1000.0 * frameMs[frameMs.size() * 99 / 100],
      1000.0 * frameMs.back(), ck::Tweens::ActiveCount());
  return 0;
}
