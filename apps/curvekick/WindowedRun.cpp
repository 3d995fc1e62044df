#include "apps/curvekick/WindowedRun.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>

#include "apps/curvekick/AppSettings.h"
#include "apps/curvekick/EventOutput.h"
#include "apps/curvekick/LogFile.h"
#include "apps/curvekick/ScenarioRecorder.h"
#include "apps/curvekick/Session.h"
#include "apps/curvekick/UsageError.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/platform/ErrorBox.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/ScenarioProbe.h"
#include "engine/platform/SdlEventPump.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Storage.h"
#include "engine/storage/UserDataDir.h"
#include "game/flow/Strings.h"

namespace ck {

namespace {

bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

}  // namespace

std::string WindowedRun::NoDisplayMessage(const std::string& reason) {
  return "curvekick: cannot play in a window: " + reason +
         ". Without a display, run the game headless: curvekick --headless --seconds 10 --events -";
}

int WindowedRun::Run(const CommandLine& options) {
  if (options.record && !std::ofstream(*options.record, std::ios::app))
    throw UsageError(*options.record + ": cannot write the recording");
  // Say it plainly before SDL gets a chance to fail with its own words.
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("SDL_VIDEODRIVER")) {
    std::cerr << NoDisplayMessage("no display (DISPLAY and WAYLAND_DISPLAY are not set)") << '\n';
    return 2;
  }
  // Information lines (each kick's velocity among them) go to a file in the data folder, not the terminal.
  LogFile log(options.dataDir ? std::filesystem::path(*options.dataDir)
                              : UserDataDir(AppSettings::kDataFolderName));
  GraphicsDevice::Desc windowDesc{.title = std::string(AppSettings::kWindowTitle)};
  if (options.screenWidth) windowDesc.width = *options.screenWidth;
  if (options.screenHeight) windowDesc.height = *options.screenHeight;
  std::string error;
  std::unique_ptr<GraphicsDevice> device = GraphicsDevice::Create(windowDesc, error);
  if (!device) {
    std::cerr << NoDisplayMessage(error) << '\n';
    return 2;
  }

  Session::Desc desc;
  desc.assets = options.assets;
  desc.dataDir = options.dataDir;
  desc.seed = options.seed.value_or(std::random_device{}());
  // A recorded run fixes what its replay must repeat: the seed, the local clock at launch (advancing
  // with game time) and the frame time.
  desc.now = options.now;
  if (options.record && !desc.now) desc.now = DeviceClock::LocalNow();
  desc.stage = options.stage.value_or(1);
  desc.screenWidth = device->width();
  desc.screenHeight = device->height();
  desc.device = device.get();
  desc.speakers = true;
  desc.rumble = true;

  EventOutput events(options.events);
  Session session(desc);
  std::optional<ScenarioRecorder> recorder;
  if (options.record) {
    // The screen the game sees (a landscape window shows it in a frame): what the replay's screen is.
    ScenarioRecorder::Launch launch{.screenWidth = Screen::width(),
                                    .screenHeight = Screen::height(),
                                    .seed = desc.seed,
                                    .stage = desc.stage,
                                    .data = {},
                                    .now = *desc.now};
    // The record the game is about to load: the replay starts from the same coins and bonus time.
    if (const auto save = Storage::Current().GetString(curvekick::Strings::KEY_SAVE_DATA))
      launch.data.emplace_back(curvekick::Strings::KEY_SAVE_DATA, *save);
    recorder.emplace(std::move(launch));
  }
  try {
    session.Launch();
  } catch (const LoadError& e) {
    ErrorBox::Show("curvekick", e.what());
    throw;
  }
  SdlEventPump pump(
      {.pointer =
           [&](PointerPhase phase, glm::vec2 target) {
             const glm::vec2 pixel{Screen::TargetToScreenX(target.x), Screen::TargetToScreenY(target.y)};
             if (recorder) recorder->Pointer(phase, pixel, session.engine().frameCount());
             session.PushPointer(phase, pixel);
           },
       .resized = [&](int, int) { device->Resize(); }});
  // The game picks vertical sync and the frame rate at launch; follow it, and any later change.
  bool vsync = Application::VSync();
  device->SetVSync(vsync);
  MainLoop::RunWindowed(
      session.engine(), pump,
      [&] {
        if (Application::VSync() != vsync) device->SetVSync(vsync = Application::VSync());
        device->Present();
        if (session.scenes().failedLoad()) Application::Quit();
      },
      recorder ? MainLoop::kHeadlessFrameSeconds : 0.0);
  // A stage that cannot be loaded leaves nothing to play: say so on the screen, then as bad input.
  if (const auto& failed = session.scenes().failedLoad()) {
    ErrorBox::Show("curvekick", *failed);
    throw LoadError(*failed);
  }
  session.EmitEnd();
  events.ThrowIfFailed();
  if (recorder && !recorder->Write(*options.record, session.engine().frameCount(),
                                   ScenarioProbe::Get("screen").value_or(nullptr),
                                   ScenarioProbe::Get("stage").value_or(nullptr))) {
    std::cerr << "curvekick: " << *options.record << ": cannot write the recording\n";
    return 2;
  }
  return 0;
}

}  // namespace ck
