#pragma once

// An in-process run of the launch scene and fixture stages: the real launch scene (with its UIManager
// fields patched per test), an in-memory store, the silent audio device, and the event stream collected
// as JSON objects. Header-only so the flow, screens and services tests share it.

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/EventStream.h"
#include "engine/platform/ScenarioProbe.h"
#include "engine/platform/SocialSdkPump.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/Storage.h"
#include "game/RegisterAllComponents.h"
#include "game/flow/DebugSettingSO.h"
#include "game/flow/GameSettingSO.h"
#include "game/flow/ProcessState.h"
#include "game/flow/SaveData.h"
#include "game/flow/SoundResourceSO.h"
#include "game/flow/StageTransManager.h"
#include "game/flow/Variables.h"
#include "game/flow/VibrateSettingSO.h"
#include "tests/support/NoLoginBonus.h"

namespace curvekick::testing {

inline const std::filesystem::path kFlowFixtures = CK_FLOW_FIXTURES;

class FlowRun {
 public:
  struct Options;
  /// Options for a run of `stages` fixture stages, with or without the splash.
  static Options Opts(bool splash = false, int stages = 3);

  struct Options {
    bool splash = false;
    bool multiScene = true;
    int stages = 3;  // copies of the fixture stage after the launch scene
    std::vector<std::pair<std::string, std::string>> data;  // put into the store before launch
    std::optional<std::filesystem::path> assetsFirst;       // a root searched before the real assets
    /// Edits the parsed launch scene before it is written for the run.
    std::function<void(nlohmann::json&)> editLaunch;
    /// The device's local time at launch: by default one with no login bonus due, so a run meets the
    /// login wheel only when it asks for it; nullopt runs on the real clock.
    std::optional<ck::LocalDateTime> now = ck::test::kNoLoginBonusTime;
  };

  explicit FlowRun(Options options) {
    ProcessState::Reset();
    std::vector<std::filesystem::path> roots;
    if (options.assetsFirst) roots.push_back(*options.assetsFirst);
    roots.push_back(CK_SOURCE_ASSETS);
    roots.push_back(CK_GENERATED_ASSETS);
    ck::Assets::SetRoots(roots);
    RegisterAllComponents();
    ck::Log::SetStderr(false);
    ck::EventStream::Open(
        [this](const std::string& line) { events_.push_back(nlohmann::json::parse(line)); });
    logSink_ = ck::Log::AddSink([](ck::LogLevel level, const std::string& message) {
      ck::EventStream::Emit(
          "log", {{"level", level == ck::LogLevel::Error ? "error" : "info"}, {"message", message}});
    });

    auto store = std::make_unique<ck::MemoryStore>();
    store_ = store.get();
    for (const auto& [k, v] : options.data) store->SetString(k, v);
    ck::Storage::Set(std::move(store));
    auto audio = std::make_unique<ck::RecordingAudioDevice>();
    audio_ = audio.get();
    ck::Audio::Set(std::move(audio));

    engine_ = std::make_unique<ck::Engine>();
    if (options.now)
      ck::DeviceClock::SetLaunchTime(*options.now);
    else
      ck::DeviceClock::UseSystemClock();
    engine_->AddSubsystem(std::make_unique<ck::SocialSdkPump>());
    auto& scenes = engine_->AddSubsystem(std::make_unique<ck::SceneManager>(engine_->world()));
    scenes.sceneLoaded.Add([](int buildIndex) {
      ck::EventStream::Emit("scene_loaded", {{"build_index", buildIndex},
                                             {"stage", ck::ScenarioProbe::Get("stage").value_or(-1)}});
    });

    nlohmann::json launch = ck::SceneLoader::ReadJsonFile(
        std::string(CK_SOURCE_ASSETS) + "/scenes/00_Launch.json", "00_Launch.json");
    nlohmann::json& root = launch["objects"][0]["components"][0];
    root["isShowSplash"] = options.splash;
    root["isMultiScene"] = options.multiScene;
    if (options.editLaunch) options.editLaunch(launch);
    // One folder per process and run: tests of one binary may run in parallel processes.
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("flow_" + std::to_string(::getpid()) + "_" + std::to_string(++RunCounter()));
    std::filesystem::create_directories(dir_);
    const auto launchFile = dir_ / "00_Launch.json";
    std::ofstream(launchFile) << launch.dump(2);

    std::vector<std::string> build{launchFile.string()};
    for (int n = 1; n <= options.stages; ++n)
      build.push_back((kFlowFixtures / "scenes/01_Stage.json").string());
    scenes.SetBuildList(build);
    scenes.LoadSceneNow(0);
  }

  ~FlowRun() {
    engine_.reset();
    ck::Log::RemoveSink(logSink_);
    ck::EventStream::Close();
    ck::Storage::Set(nullptr);
    ck::Audio::Set(nullptr);
    ck::Assets::ResetRoots();
    ck::DeviceClock::UseSystemClock();
    ProcessState::Reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  FlowRun(const FlowRun&) = delete;
  FlowRun& operator=(const FlowRun&) = delete;

  ck::Engine& engine() { return *engine_; }
  ck::World& world() { return engine_->world(); }
  ck::MemoryStore& store() { return *store_; }
  ck::RecordingAudioDevice& audio() { return *audio_; }
  ck::SceneManager& scenes() { return *engine_->GetSubsystem<ck::SceneManager>(); }

  /// Runs one frame of 1/60 s.
  void Frame() { engine_->Frame(1.0 / 60.0); }
  /// Runs frames for `seconds` of game time.
  void Wait(double seconds) {
    const int frames = static_cast<int>(std::lround(seconds * 60.0));
    for (int f = 0; f < frames; ++f) Frame();
  }
  /// Runs frames until `condition` holds (at most `timeout` seconds); the seconds it took, or nothing.
  template <class F>
  std::optional<double> WaitUntil(F condition, double timeout = 10.0) {
    const double start = engine_->now();
    while (engine_->now() - start <= timeout) {
      if (condition()) return engine_->now() - start;
      Frame();
    }
    return std::nullopt;
  }

  /// The object at a path of names from a root; fails the test when absent.
  ck::GameObject& Object(std::string_view path) {
    ck::GameObject* o = world().Find(path);
    if (!o) throw std::runtime_error("no object " + std::string(path));
    return *o;
  }
  bool ActiveSelf(std::string_view path) { return Object(path).activeSelf(); }

  const std::vector<nlohmann::json>& events() const { return events_; }
  /// Events of one type, in order.
  std::vector<nlohmann::json> EventsOf(std::string_view type) const {
    std::vector<nlohmann::json> out;
    for (const auto& e : events_)
      if (e["type"] == type) out.push_back(e);
    return out;
  }
  /// The scene_loaded events of stage loads (the launch scene's own load left out).
  std::vector<nlohmann::json> StageLoads() const {
    std::vector<nlohmann::json> out;
    for (const auto& e : EventsOf("scene_loaded"))
      if (e["build_index"] != 0) out.push_back(e);
    return out;
  }
  /// "from>to" for every screen event.
  std::vector<std::string> ScreenChanges() const {
    std::vector<std::string> out;
    for (const auto& e : EventsOf("screen"))
      out.push_back(e["from"].get<std::string>() + ">" + e["to"].get<std::string>());
    return out;
  }
  std::vector<std::string> LogMessages(std::string_view level) const {
    std::vector<std::string> out;
    for (const auto& e : EventsOf("log"))
      if (e["level"] == level) out.push_back(e["message"]);
    return out;
  }
  void ClearEvents() { events_.clear(); }

 private:
  static int& RunCounter() {
    static int counter = 0;
    return counter;
  }

  std::unique_ptr<ck::Engine> engine_;
  ck::MemoryStore* store_ = nullptr;
  ck::RecordingAudioDevice* audio_ = nullptr;
  std::vector<nlohmann::json> events_;
  ck::Log::SinkId logSink_ = -1;
  std::filesystem::path dir_;  // the patched launch scene
};

inline FlowRun::Options FlowRun::Opts(bool splash, int stages) {
  Options o;
  o.splash = splash;
  o.stages = stages;
  return o;
}

}  // namespace curvekick::testing
