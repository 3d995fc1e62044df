/*
 * Carries the canvas managers and the current screen through launch and each scene load. Awake
 * collects the managers; Start sets the stage range, runs OnStart on them and only then listens
 * for loads, so OnStart comes before the first OnInitialize sent from here. After that, each
 * loaded scene re-initialises the canvases and sets the screen, while Update passes on every
 * frame.
 */
#include "game/flow/UIManager.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/EventStream.h"
#include "engine/platform/ScenarioProbe.h"
#include "engine/reactive/Watch.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/BaseCanvasManager.h"
#include "game/flow/StageTransManager.h"
#include "game/flow/Variables.h"

namespace curvekick {

void UIManager::Awake() {
  ck::Application::SetVSync(false);
  ck::Application::SetTargetFrameRate(60);
  gameObject().DontDestroyOnLoad();
  baseCanvasManagers.clear();
  for (BaseCanvasManager* m : canvasesParentTf->gameObject().GetComponentsInChildren<BaseCanvasManager>(true))
    baseCanvasManagers.emplace_back(m);

  ck::ScenarioProbe::Set("screen", [] { return std::string(ScreenStateName(Variables::screenState)); });
  ck::ScenarioProbe::Set("stage", [] { return static_cast<int>(StageTransManager::i().currentStageNum); });
  ReportScreenChanges();
}

void UIManager::Start() {
  StageTransManager& stages = StageTransManager::i();
  stages.LoadStageOnAppLaunch(isMultiScene, stages.launchStageNum, 1);
  SetCanvases();
  // Added before ReLoadStage below, so the first stage's load also reaches SceneLoaded.
  ck::SceneManager::Instance().sceneLoaded.Add(*this, [this](int buildIndex) { SceneLoaded(buildIndex); });
  // With the splash on, no stage is loaded here.
  if (isShowSplash)
    Variables::screenState = ScreenState::Splash;
  else
    stages.ReLoadStage();
}

void UIManager::Update() {
  for (auto& m : baseCanvasManagers)
    if (m) m->OnUpdate();
}

void UIManager::SetCanvases() {
  for (auto& m : baseCanvasManagers)
    if (m) m->OnStart();
}

void UIManager::SceneLoaded(int) {
  for (auto& m : baseCanvasManagers)
    if (m) m->OnInitialize();
  // Set after the loop, so the value assigned here wins over one set by an OnInitialize.
  Variables::screenState = initializeScreen;
}

void UIManager::ReportScreenChanges() {
  // Starts from the value at creation, so the launch's change to Splash is reported too.
  auto reported = std::make_shared<ScreenState>(Variables::screenState);
  // The callback outlives this function, so it shares ownership of the last reported screen.
  ck::Watch(*this, [] { return Variables::screenState; }).Subscribe([reported](const ScreenState& s) {
    // Drops a notification that brings no change, so "from" and "to" differ in each event.
    if (s == *reported) return;
    ck::EventStream::Emit("screen", {{"from", ScreenStateName(*reported)}, {"to", ScreenStateName(s)}});
    *reported = s;
  });
}

void UIManager::Register(ck::ComponentRegistry& registry) {
  registry.Register<UIManager>("UIManager")
      .Field("canvasesParentTf", &UIManager::canvasesParentTf)
      .Field("isShowSplash", &UIManager::isShowSplash)
      .Field("initializeScreen", &UIManager::initializeScreen)
      .Field("isMultiScene", &UIManager::isMultiScene);
}

}  // namespace curvekick
