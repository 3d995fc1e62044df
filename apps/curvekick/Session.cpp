#include "apps/curvekick/Session.h"

#include "apps/curvekick/RegisterAllComponents.h"
#include "apps/curvekick/SceneSnapshot.h"
#include "apps/curvekick/ScreenPoint.h"
#include "apps/curvekick/TapRaycaster.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/EventStream.h"
#include "engine/platform/ScenarioProbe.h"
#include "engine/reactive/WatchManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/SqliteStore.h"
#include "engine/storage/Storage.h"
#include "engine/storage/UserDataDir.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQuery.h"

namespace ck {

namespace {

EventStream::Fields ProbeValue(const std::optional<int>& v) {
  return v ? EventStream::Fields(*v) : EventStream::Fields("unknown");
}

}  // namespace

Session::Session(Desc desc) : ownAssetRoots_(desc.assets.has_value()) {
  if (desc.assets) Assets::SetRoots({*desc.assets, CK_GENERATED_ASSETS});
  RegisterAllComponents();

  logSink_ = Log::AddSink([](LogLevel level, const std::string& message) {
    EventStream::Emit("log", {{"level", level == LogLevel::Error ? "error" : "info"}, {"message", message}});
  });

  engine_ = std::make_unique<Engine>(Engine::Desc{.seed = desc.seed});
  Screen::SetSize(desc.screenWidth, desc.screenHeight);

  if (desc.dataDir)
    Storage::Set(SqliteStore::Open(*desc.dataDir));
  else if (desc.memoryStore)
    Storage::Set(std::make_unique<MemoryStore>());
  else
    Storage::Set(SqliteStore::Open(UserDataDir()));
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

  // Subsystems of one phase run in the order added; they are added here rather than on first use so
  // that the order is the same in every run.
  engine_->AddSubsystem(std::make_unique<EventSystem>()).SetWorldRaycaster(&TapRaycaster::ObjectAt);
  engine_->AddSubsystem(std::make_unique<PhysicsWorld>());
  engine_->AddSubsystem(std::make_unique<WatchManager>());
  engine_->AddSubsystem(std::make_unique<TweenManager>());
  renderer_ = &engine_->AddSubsystem(std::make_unique<Renderer>(desc.device));
  CanvasPainter::Attach(*renderer_);
  // Last, so that a scene load at the end of a frame follows every other module's end-of-frame work.
  SceneManager& scenes = engine_->AddSubsystem(std::make_unique<SceneManager>(engine_->world()));
  scenes_ = &scenes;
  scenes.sceneLoaded.Add([](int buildIndex) {
    EventStream::Emit("scene_loaded",
                      {{"build_index", buildIndex}, {"stage", ProbeValue(ScenarioProbe::Stage())}});
  });
}

Session::~Session() {
  engine_.reset();
  Log::RemoveSink(logSink_);
  ScenarioProbe::Reset();  // the getters may point into the game that just ended
  DeviceClock::UseSystemClock();
  Storage::Set(nullptr);
  Audio::Set(nullptr);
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
  const auto screen = ScenarioProbe::Screen();
  EventStream::Emit("end", {{"screen", screen ? *screen : std::string("unknown")},
                            {"stage", ProbeValue(ScenarioProbe::Stage())}});
}

}  // namespace ck
