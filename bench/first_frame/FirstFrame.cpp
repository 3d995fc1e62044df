// Start-up and memory of the game, through its own session on the shipped assets: the time from the
// start of main to the first drawn frame (off-screen, at the phone size the game is laid out for), the
// slowest of the first 60 drawn frames (a shader compile or a font bake landing on a visible frame shows
// there), the load of stage 1, and the resident memory after 5 s of play; `--headless` runs the same
// without drawing.
//
// Wall times: run it on a lightly loaded machine, several times; the memory figures are stable.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "apps/curvekick/Session.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/MainLoop.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/SceneManager.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// VmRSS of this process, MiB.
double ResidentMiB() {
  std::ifstream in("/proc/self/status");
  std::string key;
  while (in >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      in >> kb;
      return kb / 1024.0;
    }
    in.ignore(1 << 12, '\n');
  }
  return 0;
}

struct Run {
  double firstFrameMs = 0;  // from the start of main to the end of the first drawn frame
  double worstEarlyMs = 0;  // slowest of the first 60 frames
  double stageLoadMs = 0;   // the frame whose end loaded stage 1
  double residentMiB = 0;   // after 300 frames
};

Run Play(ck::GraphicsDevice* device, Clock::time_point start) {
  ck::Session::Desc desc;
  desc.memoryStore = true;
  desc.device = device;
  desc.screenWidth = 540;
  desc.screenHeight = 960;
  Run run;
  ck::Session session(desc);
  session.Launch();
  ck::SceneManager& scenes = ck::SceneManager::Instance();
  for (int f = 0; f < 300; ++f) {
    const auto t = Clock::now();
    const int before = scenes.activeSceneBuildIndex();
    session.engine().Frame(ck::MainLoop::kHeadlessFrameSeconds);
    if (device) device->Present();  // as the window's loop does: the frame is drawn inside its time
    const double ms = MsSince(t);
    if (f == 0) run.firstFrameMs = MsSince(start);
    if (f < 60) run.worstEarlyMs = std::max(run.worstEarlyMs, ms);
    if (before != 1 && scenes.activeSceneBuildIndex() == 1) run.stageLoadMs = ms;
  }
  run.residentMiB = ResidentMiB();
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  const auto start = Clock::now();
  ck::Log::SetStderr(false);
  // One process per mode, so the headless figure carries nothing of a graphics driver.
  if (argc > 1 && std::string(argv[1]) == "--headless") {
    const Run r = Play(nullptr, start);
    std::printf(
        "first-frame: headless first_frame_ms=%.1f worst_of_first_60_ms=%.1f stage_load_ms=%.2f "
        "resident_mib=%.1f\n",
        r.firstFrameMs, r.worstEarlyMs, r.stageLoadMs, r.residentMiB);
    return 0;
  }
  std::string error;
  auto device = ck::GraphicsDevice::Create({.width = 540, .height = 960, .headless = true}, error);
  if (!device) {
    std::printf("first-frame: skipped (%s)\n", error.c_str());
    return 0;
  }
  const Run r = Play(device.get(), start);
  std::printf(
      "first-frame: drawing first_frame_ms=%.1f worst_of_first_60_ms=%.1f stage_load_ms=%.2f "
      "resident_mib=%.1f\n",
      r.firstFrameMs, r.worstEarlyMs, r.stageLoadMs, r.residentMiB);
  return 0;
}
