#pragma once

// Frame timing of a shipped stage loaded from its scene file as the game loads it, for the stage
// benchmarks: header-only, each benchmark links ck_game.

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "game/RegisterAllComponents.h"
#include "game/flow/ProcessState.h"

namespace ck::bench {

/// What every stage benchmark does first: the app's registration and assets, a phone's 540 x 960
/// screen, a quiet log.
inline void SetUpStageBench() {
  Log::SetStderr(false);
  curvekick::RegisterAllComponents();
  Assets::SetRoots({CK_SOURCE_ASSETS, CK_GENERATED_ASSETS});
  Screen::SetSize(540, 960);
}

/// An off-screen GL device of the bench screen's size, or nullptr with `error` saying why.
inline std::unique_ptr<GraphicsDevice> OffscreenDevice(std::string& error) {
  return GraphicsDevice::Create({.width = 540, .height = 960, .headless = true}, error);
}

/// Per-frame wall time of one run.
struct StageFrames {
  double meanMs = 0, worstMs = 0;
  long long steps = 0;  // physics steps
};

/// Loads `scene` (an asset path) into a fresh engine, drawing every frame through `device` when given,
/// and times `frames` frames of 1/60 s. `inspect` (optional) looks at the world after the last frame;
/// `beforeFrame` (optional) may change the world before frame f (0-based), outside the timing.
inline StageFrames TimeStageFrames(const std::string& scene, int frames, GraphicsDevice* device,
                                   const std::function<void(Engine&)>& inspect = {},
                                   const std::function<void(Engine&, int)>& beforeFrame = {}) {
  Engine engine;
  curvekick::ProcessState::Reset();
  Random::InitState(12345);
  if (device) engine.AddSubsystem(std::make_unique<Renderer>(device));
  SceneLoader::LoadScene(engine.world(), scene);
  Physics::World().ResetStats();
  StageFrames t;
  double total = 0;
  for (int f = 0; f < frames; ++f) {
    if (beforeFrame) beforeFrame(engine, f);
    const auto start = std::chrono::steady_clock::now();
    engine.Frame(1.0 / 60.0);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    total += ms;
    t.worstMs = std::max(t.worstMs, ms);
  }
  t.meanMs = total / frames;
  t.steps = Physics::World().stats().steps;
  if (inspect) inspect(engine);
  return t;
}

}  // namespace ck::bench
