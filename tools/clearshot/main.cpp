// clearshot: plays a scenario headless as players see the game (a release build: no development
// placeholders) and writes its last frame as a PNG, for the docs.
//   clearshot ASSETS_DIR SCENARIO OUTPUT.png [WIDTHxHEIGHT]
// docs/clear-screen.png is made with tools/clearshot/clear_stage1.json: stage 1 cleared by a curved kick,
// 1.4 s into the clear screen.

#include <cstdio>
#include <memory>
#include <string>

#include "apps/curvekick/Scenario.h"
#include "apps/curvekick/ScenarioRunner.h"
#include "apps/curvekick/Session.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/platform/MainLoop.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"

int main(int argc, char** argv) {
  if (argc < 4 || argc > 5) {
    std::fprintf(stderr, "usage: clearshot ASSETS_DIR SCENARIO OUTPUT.png [WIDTHxHEIGHT]\n");
    return 2;
  }
  int width = 1080, height = 1920;
  if (argc == 5 && std::sscanf(argv[4], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "clearshot: bad size %s\n", argv[4]);
    return 2;
  }
  std::string error;
  auto device = ck::GraphicsDevice::Create({.width = width, .height = height, .headless = true}, error);
  if (!device) {
    std::fprintf(stderr, "clearshot: cannot render off-screen: %s\n", error.c_str());
    return 1;
  }
  try {
    ck::Scenario scenario = ck::Scenario::Load(argv[2]);
    ck::Session::Desc desc;
    desc.assets = argv[1];
    desc.memoryStore = true;
    desc.screenWidth = width;
    desc.screenHeight = height;
    desc.data = scenario.data;
    desc.now = scenario.now;
    if (scenario.seed) desc.seed = *scenario.seed;
    if (scenario.stage) desc.stage = *scenario.stage;
    desc.device = device.get();
    ck::Session session(desc);
    session.Launch();
    ck::Application::SetDevelopmentBuild(false);  // before the canvases start
    ck::ScenarioRunner runner(std::move(scenario.steps), session.engine().world(), session.Queries());
    ck::MainLoop::RunHeadless(session.engine(), [&] { return runner.BeforeFrame(); });
    if (runner.failed()) {
      std::fprintf(stderr, "clearshot: %s: the scenario did not play out (step %zu)\n", argv[2],
                   runner.currentStep());
      return 1;
    }
    session.renderer()->Render();
    if (!device->SavePng(argv[3])) {
      std::fprintf(stderr, "clearshot: %s: cannot write the picture\n", argv[3]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "clearshot: %s\n", e.what());
    return 1;
  }
  return 0;
}
