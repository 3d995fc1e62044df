/*
 * Wires the debug overlay's buttons and moves values between its panel and the game. Opening the
 * panel copies the current switches and stage number into the widgets, where they are mere edits
 * until Apply writes them back, reloads the chosen stage, saves and, if asked, wipes the store;
 * Cancel just hides the panel. The clear and fail buttons work by writing the shared screen state,
 * to which FailedCanvasManager, for one, is bound through SetScreenAction.
 */
#include "game/screens/DebugCanvasManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/EventStream.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/flow/DebugSettingSO.h"
#include "game/flow/SaveDataManager.h"
#include "game/flow/StageTransManager.h"
#include "game/flow/Variables.h"

namespace curvekick {

void DebugCanvasManager::OnStart() {
  gameObject().SetActive(ck::Application::IsDevelopmentBuild());
  hideBannerButton->onClick.Add(*this, [this] { OnClickHideBannerButton(); });
  debugButton->onClick.Add(*this, [this] { OnClickDebugButton(); });
  debugPanel->gameObject().SetActive(false);
  applyButton->onClick.Add(*this, [this] { OnClickApplyButton(); });
  cancelButton->onClick.Add(*this, [this] { OnClickCancelButton(); });
  restartButton->onClick.Add(*this, [this] { OnClickRestartButton(); });
  clearButton->onClick.Add(*this, [this] { OnClickClearButton(); });
  failButton->onClick.Add(*this, [this] { OnClickFailButton(); });
  // Options already in the dropdown would shift the new ones; ShowParam and TransStage both count
  // on option 0 being stage 1.
  stageNumDd->ClearOptions();
  stageNumDd->AddOptions(StageTransManager::i().GetStageNames());
}

void DebugCanvasManager::OnOpen() { gameObject().SetActive(true); }

void DebugCanvasManager::OnClickHideBannerButton() {
  ck::GameObject& banner = bannerImage->gameObject();
  banner.SetActive(!banner.activeSelf());
  // The canvas group is optional: without one the banner still toggles. Only the button's alpha
  // follows the banner, its object stays active.
  if (auto* group = hideBannerButton->GetComponent<ck::CanvasGroup>())
    group->SetAlpha(banner.activeSelf() ? 1.0f : 0.0f);
}

void DebugCanvasManager::OnClickDebugButton() {
  debugPanel->gameObject().SetActive(true);
  ShowParam();
}

void DebugCanvasManager::ShowParam() {
  // The widgets are filled without notifying, so loading the current values does not count as a
  // user's change.
  const auto settings = DebugSettingSO::i();
  screenDelayToggle->SetIsOnWithoutNotify(settings->isDelayScreenTrans);
  hideGameCanvasToggle->SetIsOnWithoutNotify(settings->hideGameCanvas);
  hideConfettiToggle->SetIsOnWithoutNotify(settings->hideConfetti);
  // The wipe is a one-time request, not a stored setting, so it starts off at every opening.
  resetSaveDataToggle->SetIsOnWithoutNotify(false);
  // Stage numbers start at 1 and options at 0: stage 5 selects option 4.
  stageNumDd->SetValueWithoutNotify(StageTransManager::i().currentStageNum - 1);
}

void DebugCanvasManager::OnClickApplyButton() {
  const auto settings = DebugSettingSO::i();
  settings->isDelayScreenTrans = screenDelayToggle->isOn();
  settings->hideGameCanvas = hideGameCanvasToggle->isOn();
  settings->hideConfetti = hideConfettiToggle->isOn();
  // The switches are written before the reload so that code run by it sees the new values, such as
  // GameCanvasManager::OnInitialize with hideGameCanvas.
  TransStage();
  if (const auto& manager = SaveDataManager::i()) manager->Save();
  // The wipe has to follow the save above; the other way round, that save would put the record
  // straight back into the emptied store.
  if (resetSaveDataToggle->isOn()) {
    // The record in memory stays: a later save this run writes it back, else the next launch starts
    // from the default record.
    ck::KeyValueStore& store = ck::Storage::Current();
    store.DeleteAll();
    store.Save();
    ck::EventStream::Emit("store_cleared");
  }
  Close();
}

void DebugCanvasManager::TransStage() {
  StageTransManager& stages = StageTransManager::i();
  // The number is set before the reload so that the chosen stage is the one loaded. An unchanged
  // selection reloads too, so Apply restarts the stage in any case.
  stages.SetCurrentStageNum(stageNumDd->value() + 1);
  stages.ReLoadStage();
}

void DebugCanvasManager::OnClickCancelButton() { Close(); }

void DebugCanvasManager::Close() { debugPanel->gameObject().SetActive(false); }

void DebugCanvasManager::OnClickRestartButton() {
  if (Variables::screenState == ScreenState::Game) ReLoadScene();
}

void DebugCanvasManager::OnClickClearButton() {
  // After this the state is no longer Game, so a second tap, or one on the fail button, does
  // nothing until play resumes.
  if (Variables::screenState == ScreenState::Game) Variables::screenState = ScreenState::Clear;
}

void DebugCanvasManager::OnClickFailButton() {
  if (Variables::screenState == ScreenState::Game) Variables::screenState = ScreenState::Failed;
}

void DebugCanvasManager::Register(ck::ComponentRegistry& registry) {
  registry.Register<DebugCanvasManager>("DebugCanvasManager")
      .Field("clearButton", &DebugCanvasManager::clearButton)
      .Field("failButton", &DebugCanvasManager::failButton)
      .Field("hideBannerButton", &DebugCanvasManager::hideBannerButton)
      .Field("debugButton", &DebugCanvasManager::debugButton)
      .Field("bannerImage", &DebugCanvasManager::bannerImage)
      .Field("restartButton", &DebugCanvasManager::restartButton)
      .Field("debugPanel", &DebugCanvasManager::debugPanel)
      .Field("applyButton", &DebugCanvasManager::applyButton)
      .Field("cancelButton", &DebugCanvasManager::cancelButton)
      .Field("screenDelayToggle", &DebugCanvasManager::screenDelayToggle)
      .Field("hideGameCanvasToggle", &DebugCanvasManager::hideGameCanvasToggle)
      .Field("hideConfettiToggle", &DebugCanvasManager::hideConfettiToggle)
      .Field("resetSaveDataToggle", &DebugCanvasManager::resetSaveDataToggle)
      .Field("stageNumDd", &DebugCanvasManager::stageNumDd);
}

}  // namespace curvekick
