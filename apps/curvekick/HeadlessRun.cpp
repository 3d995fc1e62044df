#include "apps/curvekick/HeadlessRun.h"

#include <cmath>
#include <memory>

#include "apps/curvekick/EventOutput.h"
#include "apps/curvekick/Scenario.h"
#include "apps/curvekick/ScenarioRunner.h"
#include "apps/curvekick/Session.h"
#include "apps/curvekick/UsageError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/EventStream.h"
#include "engine/platform/MainLoop.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"

namespace ck {

int HeadlessRun::Run(const CommandLine& options) {
  // Everything that can be bad input is checked before the run starts.
  std::optional<Scenario> scenario;
  if (options.scenario) scenario = Scenario::Load(*options.scenario);
  return Play(options, std::move(scenario));
}

int HeadlessRun::Play(const CommandLine& options, std::optional<Scenario> scenario,
                      const std::function<void(Session&)>& atEnd) {
  Session::Desc desc;
  desc.assets = options.assets;
  desc.dataDir = options.dataDir;
  desc.memoryStore = true;
  desc.seed = options.seed.value_or(scenario && scenario->seed ? *scenario->seed : kDefaultSeed);
  desc.stage = options.stage.value_or(scenario && scenario->stage ? *scenario->stage : 1);
  desc.screenWidth = options.screenWidth.value_or(scenario && scenario->screenWidth ? *scenario->screenWidth
                                                                                    : Screen::kDefaultWidth);
  desc.screenHeight = options.screenHeight.value_or(
      scenario && scenario->screenHeight ? *scenario->screenHeight : Screen::kDefaultHeight);
  if (scenario) {
    desc.data = scenario->data;
    desc.now = scenario->now;
  }
  if (options.now) desc.now = options.now;

  std::unique_ptr<GraphicsDevice> device;
  if (options.screenshot) {
    std::string error;
    device = GraphicsDevice::Create(
        {.width = desc.screenWidth, .height = desc.screenHeight, .headless = true}, error);
    if (!device) throw UsageError("--screenshot: cannot render off-screen: " + error);
    desc.device = device.get();
  }

  EventOutput events(options.events);
  // With a stream the log goes into it, and standard error keeps only the one line of bad input.
  struct QuietStderr {
    bool on;
    explicit QuietStderr(bool quiet) : on(quiet) {
      if (on) Log::SetStderr(false);
    }
    ~QuietStderr() {
      if (on) Log::SetStderr(true);
    }
  } quiet(options.events.has_value());
  int status = 0;
  {
    Session session(desc);
    // Only the last frame is ever seen: draw that one, at the end, instead of every frame.
    if (session.renderer()) session.renderer()->SetDrawEachFrame(false);
    session.Launch();

    // Without a scenario the run lasts --seconds; with one, until its last step, capped by --seconds
    // only when that is given.
    const double seconds = options.seconds.value_or(kDefaultSeconds);
    const long long frameCap = MainLoop::HeadlessFrames(seconds);
    const bool capped = !scenario || options.seconds.has_value();
    long long frames = 0;
    std::optional<ScenarioRunner> runner;
    if (scenario) runner.emplace(std::move(scenario->steps), session.engine().world(), session.Queries());

    const SceneManager& scenes = session.scenes();
    MainLoop::RunHeadless(session.engine(), [&] {
      if (scenes.failedLoad() || events.failed()) return false;
      if (runner && !runner->BeforeFrame()) return false;
      if (capped && frames >= frameCap) return false;
      ++frames;
      return true;
    });

    // A stage that cannot be loaded is bad input, as at launch.
    if (scenes.failedLoad()) throw LoadError(*scenes.failedLoad());
    if (runner) {
      if (!runner->finished() && !runner->failed()) {
        EventStream::Emit("expect_failed",
                          {{"condition", {{"seconds", seconds}}},
                           {"actual", "the run stopped before step " + std::to_string(runner->currentStep())},
                           {"step", runner->currentStep()}});
        status = 1;
      }
      if (runner->failed()) status = 1;
    }

    if (atEnd) atEnd(session);
    if (options.screenshot && session.renderer()) {
      session.renderer()->Render();
      if (!device->SavePng(*options.screenshot))
        throw UsageError(*options.screenshot + ": cannot write the screenshot");
    }
    session.EmitEnd();
    events.Close();  // `end` is the last line: nothing from the teardown follows it
    events.ThrowIfFailed();
  }
  return status;
}

}  // namespace ck
