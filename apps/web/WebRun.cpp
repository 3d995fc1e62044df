#include "apps/web/WebRun.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <optional>
#include <random>
#include <string>

#include "apps/curvekick/Scenario.h"
#include "apps/curvekick/ScenarioRunner.h"
#include "apps/curvekick/SceneSnapshot.h"
#include "apps/curvekick/Session.h"
#include "apps/curvekick/UsageError.h"
#include "apps/web/PageOptions.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/platform/BrowserInput.h"
#include "engine/platform/BrowserLoop.h"
#include "engine/platform/EventStream.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/ScenarioProbe.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

// Calls into the page (JavaScript), outside any namespace as they have C linkage.
EM_JS(char*, ck_page_query, (), {
  const text = window.location.search || "";
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

// The page's hooks, each optional: the page shows the game, an error, or records the replay's end.
EM_JS(void, ck_page_started, (), {
  if (Module['ckStarted']) Module['ckStarted']();
});

EM_JS(void, ck_page_failed, (const char* message), {
  if (Module['ckFailed']) Module['ckFailed'](UTF8ToString(message));
});

EM_JS(void, ck_page_scenario_done, (int status), {
  Module['ckScenarioStatus'] = status;
  if (Module['ckScenarioDone']) Module['ckScenarioDone'](status);
});

EM_JS(void, ck_page_event, (const char* line),
      { (Module['ckEvents'] = Module['ckEvents'] || []).push(UTF8ToString(line)); });

namespace ck {

namespace {

std::string Query() {
  char* raw = ck_page_query();
  std::string query(raw);
  std::free(raw);
  return query;
}

constexpr int kReplayFramesPerAnimationFrame = 4;

// Everything one page run owns; it lives until the page goes away, as the browser calls back into it
// after main() has returned.
struct PageRun {
  std::unique_ptr<GraphicsDevice> device;
  std::unique_ptr<Session> session;
  std::unique_ptr<BrowserInput> input;
  std::optional<ScenarioRunner> runner;
};

std::unique_ptr<PageRun>& TheRun() {
  static std::unique_ptr<PageRun> run;
  return run;
}

int Fail(const std::string& message) {
  ck_page_failed(message.c_str());
  return 2;
}

}  // namespace

int WebRun::Start() {
  auto run = std::make_unique<PageRun>();
  PageOptions options;
  std::optional<Scenario> scenario;
  try {
    options = PageOptions::Parse(Query());
    if (options.scenario) scenario = Scenario::Load("/scenarios/" + *options.scenario);
  } catch (const std::exception& e) {
    return Fail(e.what());
  }

  Session::Desc desc;
  if (scenario) {
    // As a headless run: the scenario's screen, seed, store and clock, so the kicks are the same.
    desc.memoryStore = true;
    desc.seed = scenario->seed.value_or(12345);
    desc.screenWidth = scenario->screenWidth.value_or(Screen::kDefaultWidth);
    desc.screenHeight = scenario->screenHeight.value_or(Screen::kDefaultHeight);
    desc.data = scenario->data;
    desc.now = scenario->now;
  } else {
    BrowserInput::CanvasPixelSize(desc.screenWidth, desc.screenHeight);
    desc.seed = std::random_device{}();
    desc.speakers = true;
  }
  if (options.now) desc.now = options.now;
  std::string error;
  run->device = GraphicsDevice::Create({.width = desc.screenWidth, .height = desc.screenHeight}, error);
  if (!run->device) return Fail(error);
  desc.device = run->device.get();

  if (options.events || scenario)
    EventStream::Open([](const std::string& line) { ck_page_event(line.c_str()); });
  try {
    run->session = std::make_unique<Session>(desc);
    run->session->Launch();
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  Session& session = *run->session;
  GraphicsDevice& device = *run->device;

  if (scenario) {
    run->runner.emplace(std::move(scenario->steps), session.engine().world(), session.Queries());
    ScenarioRunner& runner = *run->runner;
    // Several fixed frames an animation frame, drawn once: a replay runs ahead of real time where the
    // page can draw only slowly (a software renderer), and its frames are the same either way.
    if (session.renderer()) session.renderer()->SetDrawEachFrame(false);
    BrowserLoop::Run([&session, &runner](double) {
      for (int i = 0; i < kReplayFramesPerAnimationFrame; ++i) {
        if (!runner.BeforeFrame()) {
          session.EmitEnd();
          ck_page_scenario_done(runner.failed() ? 1 : 0);
          return false;
        }
        session.engine().Frame(MainLoop::kHeadlessFrameSeconds);
      }
      if (session.renderer()) session.renderer()->Render();
      return true;
    });
  } else {
    run->input = std::make_unique<BrowserInput>(BrowserInput::Desc{
        // A landscape page shows the game in a portrait frame between bars: clicks go into the frame.
        .pointer =
            [&session](PointerPhase phase, glm::vec2 pixel) {
              session.PushPointer(phase,
                                  {Screen::TargetToScreenX(pixel.x), Screen::TargetToScreenY(pixel.y)});
            },
        .resized =
            [&device] {
              int width = 0, height = 0;
              BrowserInput::CanvasPixelSize(width, height);
              device.Resize(width, height);
            }});
    BrowserLoop::Run([&session](double seconds) {
      session.engine().Frame(seconds);
      return true;
    });
  }
  TheRun() = std::move(run);
  ck_page_started();
  return 0;
}

}  // namespace ck

/// The test hook: the probe's screen, stage, coin count and kicks ("unknown" until the game registers
/// them), the frame count, the screen size, and a snapshot of the live scene
/// (the same description a scenario's `snapshot` step gives), as one JSON text valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ck_page_state() {
  static std::string text;
  const auto& run = ck::TheRun();
  nlohmann::ordered_json state = nlohmann::ordered_json::object();
  for (const char* key : {"screen", "stage", "coins", "kicks"})
    state[key] = ck::ScenarioProbe::Get(key).value_or("unknown");
  state["frame"] = run && run->session ? run->session->engine().frameCount() : 0;
  state["width"] = ck::Screen::width();
  state["height"] = ck::Screen::height();
  if (run && run->session) state["objects"] = ck::SceneSnapshot::Describe(run->session->engine().world());
  text = state.dump();
  return text.c_str();
}
