#pragma once

// Shared by the benchmarks that load a shipped stage: the stage run in 1/60 s frames, timed per frame.

#include <algorithm>
#include <chrono>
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

namespace bench {

/// The app's registration and assets, a phone's 540 x 960 screen and a quiet log; then an off-screen GL
/// device of that size, or nullptr (with `error` saying why) where none can be made.
inline std::unique_ptr<ck::GraphicsDevice> SetUpStageBench(std::string& error) {
  ck::Log::SetStderr(false);
  curvekick::RegisterAllComponents();
  ck::Assets::SetRoots({CK_SOURCE_ASSETS, CK_GENERATED_ASSETS});
  ck::Screen::SetSize(540, 960);
  return ck::GraphicsDevice::Create({.width = 540, .height = 960, .headless = true}, error);
}

/// Per-frame wall-clock cost of a run, and the physics steps it took.
struct StageFrames {
  double meanMs = 0, worstMs = 0;
  long long steps = 0;
};

/// Loads `stage` (a scene asset path) into a fresh engine seeded 12345 and runs `frames` frames of 1/60 s,
/// drawn off-screen when `device` is given. `beforeFrame(engine, f)` runs before frame f, outside the
/// timing; `atEnd(engine)` sees the world once the run is over.
template <class BeforeFrame, class AtEnd>
StageFrames RunStage(const char* stage, int frames, ck::GraphicsDevice* device, BeforeFrame&& beforeFrame,
                     AtEnd&& atEnd) {
  ck::Engine engine;
  curvekick::ProcessState::Reset();
  ck::Random::InitState(12345);
  if (device) engine.AddSubsystem(std::make_unique<ck::Renderer>(device));
  ck::SceneLoader::LoadScene(engine.world(), stage);
  ck::Physics::World().ResetStats();
  StageFrames t;
  double total = 0;
  for (int f = 0; f < frames; ++f) {
    beforeFrame(engine, f);
    const auto start = std::chrono::steady_clock::now();
    engine.Frame(1.0 / 60.0);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    total += ms;
    t.worstMs = std::max(t.worstMs, ms);
  }
  t.meanMs = total / frames;
  t.steps = ck::Physics::World().stats().steps;
  atEnd(engine);
  return t;
}

}  // namespace bench
