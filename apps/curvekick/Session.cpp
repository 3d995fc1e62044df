#include "apps/curvekick/Session.h"

#include "apps/curvekick/AppSettings.h"
#include "apps/curvekick/SceneSnapshot.h"
#include "apps/curvekick/ScreenPoint.h"
#include "apps/curvekick/TapRaycaster.h"
#include "apps/curvekick/UsageError.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DesktopSocialSdk.h"
#include "engine/platform/DesktopVibrationPlugin.h"
#include "engine/platform/EventStream.h"
#include "engine/platform/ScenarioProbe.h"
#include "engine/platform/SocialSdkPump.h"
#include "engine/reactive/WatchManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/Storage.h"
#include "engine/storage/UserDataDir.h"
#ifdef __EMSCRIPTEN__
#include "engine/storage/BrowserStore.h"
#else
#include "engine/storage/SqliteStore.h"
#endif
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQuery.h"
#include "game/RegisterAllComponents.h"
#include "game/flow/ProcessState.h"
#include "game/flow/StageTransManager.h"

namespace ck {

namespace {

/// A probe value for the event stream: "unknown" while the game has not registered it.
EventStream::Fields ProbeValue(std::string_view key) { return ScenarioProbe::Get(key).value_or("unknown"); }

// The player's own store: the SQLite file in `dataDir` (the user's data folder by default), or in the
// browser its local storage, where there are no folders.
std::unique_ptr<KeyValueStore> PersistentStore([[maybe_unused]] const std::optional<std::string>& dataDir) {
#ifdef __EMSCRIPTEN__
  return BrowserStore::Open();
#else
  return SqliteStore::Open(dataDir ? std::filesystem::path(*dataDir)
                                   : UserDataDir(AppSettings::kDataFolderName));
#endif
}

// The social SDK's app identifier, from Resources/SocialSdkSettings.json ("appId"); empty when the assets
// carry no such file. A file that is there but has no identifier is reported.
std::string SocialAppId() {
  constexpr const char* kPath = "SocialSdkSettings";
  const nlohmann::json* settings = Resources::LoadJson(kPath);
  if (!settings) return "";
  const auto id = settings->find("appId");
  if (id == settings->end() || !id->is_string()) {
    Log::Error(std::string("Resources/") + kPath +
               ".json: \"appId\" must be a string (the social SDK's app identifier)");
    return "";
  }
  return id->get<std::string>();
}

}  // namespace

Session::Session(Desc desc) : ownAssetRoots_(desc.assets.has_value()), stage_(desc.stage) {
  if (desc.assets) Assets::SetRoots({*desc.assets, CK_GENERATED_ASSETS});
  curvekick::RegisterAllComponents();
  // The settings files first: the physics world reads its gravity from one as it is made.
  try {
    Resources::CheckDeclared();
  } catch (...) {
    if (ownAssetRoots_) Assets::ResetRoots();
    throw;
  }

  logSink_ = Log::AddSink([](LogLevel level, const std::string& message) {
    EventStream::Emit("log", {{"level", level == LogLevel::Error ? "error" : "info"}, {"message", message}});
  });

  engine_ = std::make_unique<Engine>(Engine::Desc{.seed = desc.seed});
  // The game is framed for a portrait phone (its canvases' reference, 1242 x 2208): a landscape window
  // shows it at that shape between bars rather than stretching the overlay over the goal.
  Screen::SetLandscapeFrameAspect(1242.0f / 2208.0f);
  Screen::SetTargetSize(desc.screenWidth, desc.screenHeight);

  if (desc.memoryStore && !desc.dataDir)
    Storage::Set(std::make_unique<MemoryStore>());
  else
    Storage::Set(PersistentStore(desc.dataDir));
  for (const auto& [key, value] : desc.data) Storage::Current().SetString(key, value);
  if (!desc.data.empty()) Storage::Current().Save();

  if (desc.now)
    DeviceClock::SetLaunchTime(*desc.now);
  else
    DeviceClock::UseSystemClock();

  if (desc.speakers)
    Audio::Set(SdlAudioDevice::Open());
  else
    Audio::Set(std::make_unique<RecordingAudioDevice>());

  VibrationPlugin::Set(std::make_unique<DesktopVibrationPlugin>(desc.rumble));
  SocialSdk::Set(std::make_unique<DesktopSocialSdk>(SocialAppId()));

  // Subsystems of one phase run in the order added; they are added here rather than on first use so
  // that the order is the same in every run.
  engine_->AddSubsystem(std::make_unique<EventSystem>()).SetWorldRaycaster(&TapRaycaster::ObjectAt);
  engine_->AddSubsystem(std::make_unique<SocialSdkPump>());
  engine_->AddSubsystem(std::make_unique<PhysicsWorld>());
  engine_->AddSubsystem(std::make_unique<WatchManager>());
  engine_->AddSubsystem(std::make_unique<TweenManager>());
  renderer_ = &engine_->AddSubsystem(std::make_unique<Renderer>(desc.device));
  CanvasPainter::Attach(*renderer_);
  // Last, so that a scene load at the end of a frame follows every other module's end-of-frame work.
  SceneManager& scenes = engine_->AddSubsystem(std::make_unique<SceneManager>(engine_->world()));
  scenes_ = &scenes;
  scenes.SetOwnerReportsFailedLoads(true);  // both runs end with the error (exit 2)
  scenes.sceneLoaded.Add([](int buildIndex) {
    EventStream::Emit("scene_loaded", {{"build_index", buildIndex}, {"stage", ProbeValue("stage")}});
  });
}

Session::~Session() {
  engine_.reset();
  Log::RemoveSink(logSink_);
  // The probe's getters may point into the game that just ended; the next run starts as a new process.
  curvekick::ProcessState::Reset();
  DeviceClock::UseSystemClock();
  Storage::Set(nullptr);
  Audio::Set(nullptr);
  VibrationPlugin::Set(nullptr);
  SocialSdk::Set(nullptr);
  if (ownAssetRoots_) Assets::ResetRoots();
}

void Session::Launch() {
  SceneManager& scenes = *scenes_;
  scenes.LoadBuildListFromFolder("scenes");
  const auto& roots = Assets::Roots();
  const std::string folder = (roots.empty() ? std::string("assets") : roots.front().string()) + "/scenes";
  if (scenes.sceneCountInBuildSettings() == 0)
    throw LoadError(folder + ": no scene files, so there is no launch scene to load");
  // The launch scene alone would be reloaded as stage 1: refuse the build instead.
  if (scenes.sceneCountInBuildSettings() < 2)
    throw LoadError(folder + ": the build list has no stage scene after the launch scene");
  const int stages = scenes.sceneCountInBuildSettings() - 1;
  if (stage_ < 1 || stage_ > stages)
    throw UsageError("stage " + std::to_string(stage_) + " is beyond the build list: " + folder + " has " +
                     std::to_string(stages) + (stages == 1 ? " stage" : " stages"));
  curvekick::StageTransManager::i().launchStageNum = stage_;
  Resources::CheckDeclared();
  scenes.LoadSceneNow(0);
}

void Session::PushPointer(PointerPhase phase, glm::vec2 pixel) {
  EventSystem* events = engine_->GetSubsystem<EventSystem>();
  if (!events) return;
  const PointerAction action = phase == PointerPhase::Down   ? PointerAction::Down
                               : phase == PointerPhase::Move ? PointerAction::Move
                                                             : PointerAction::Up;
  events->PushPointer(action, pixel);
}

SceneQueries Session::Queries() {
  SceneQueries q;
  q.pointer = [this](PointerPhase phase, glm::vec2 pixel) { PushPointer(phase, pixel); };
  q.screenPointOf = [](GameObject& object) { return ScreenPoint::Of(object); };
  q.textOf = [](GameObject& object) -> std::optional<std::string> {
    if (const auto ui = UiQuery::Describe(object)) return ui->text;
    return std::nullopt;
  };
  q.snapshot = [this] { return SceneSnapshot::Describe(engine_->world()); };
  return q;
}

void Session::EmitEnd() const {
  EventStream::Emit("end", {{"screen", ProbeValue("screen")}, {"stage", ProbeValue("stage")}});
}

}  // namespace ck
