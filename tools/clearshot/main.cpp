// clearshot: renders the clear screen (or the failed screen) over the first stage, off-screen, for the docs.
//   clearshot ASSETS_DIR OUTPUT.png [WIDTHxHEIGHT] [Clear|Failed]
// Launches the game on ASSETS_DIR without touching the player's data, plays into the first stage, sets
// the current screen to Clear as a ball in the goal does (or to Failed as the lose check does), and writes
// the frame 1.4 s later, as a release build shows it.

#include <cstdio>
#include <memory>
#include <string>

#include "apps/curvekick/Session.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "game/flow/Variables.h"

namespace {

void Run(ck::Session& session, double seconds) {
  for (int f = 0; f < static_cast<int>(seconds * 60); ++f) session.engine().Frame(1.0 / 60.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    std::fprintf(stderr, "usage: clearshot ASSETS_DIR OUTPUT.png [WIDTHxHEIGHT] [Clear|Failed]\n");
    return 2;
  }
  int width = 1080, height = 1920;
  if (argc >= 4 && std::sscanf(argv[3], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "clearshot: bad size %s\n", argv[3]);
    return 2;
  }
  const std::string screen = argc == 5 ? argv[4] : "Clear";
  if (screen != "Clear" && screen != "Failed") {
    std::fprintf(stderr, "clearshot: the screen is Clear or Failed, not %s\n", screen.c_str());
    return 2;
  }
  std::string error;
  auto device = ck::GraphicsDevice::Create({.width = width, .height = height, .headless = true}, error);
  if (!device) {
    std::fprintf(stderr, "clearshot: cannot render off-screen: %s\n", error.c_str());
    return 1;
  }
  try {
    ck::Session::Desc desc;
    desc.assets = argv[1];
    desc.memoryStore = true;
    desc.screenWidth = width;
    desc.screenHeight = height;
    desc.device = device.get();
    ck::Session session(desc);
    session.Launch();
    ck::Application::SetDevelopmentBuild(false);  // what players see: no development placeholders
    Run(session, 4.0);                            // through the splash into the stage
    curvekick::Variables::screenState =
        screen == "Clear" ? curvekick::ScreenState::Clear : curvekick::ScreenState::Failed;
    Run(session, 1.4);
    session.renderer()->Render();
    if (!device->SavePng(argv[2])) return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "clearshot: %s\n", e.what());
    return 1;
  }
  return 0;
}
