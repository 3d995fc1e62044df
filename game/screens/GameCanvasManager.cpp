/*
 * Keeps the stage label in step with the current stage number by watching it, so code that changes
 * the stage need not call this canvas. OnOpen and OnClose do nothing, which leaves visibility to
 * OnStart and OnInitialize.
 */
#include "game/screens/GameCanvasManager.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/reactive/Watch.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/DebugSettingSO.h"
#include "game/flow/StageTransManager.h"

namespace curvekick {

void GameCanvasManager::OnStart() {
  _i = this;
  SetScreenAction(ScreenState::Game);
  ck::Watch(*this, [] { return StageTransManager::i().currentStageNum; }).Subscribe([this](const int& n) {
    ShowStageNumText(n);
  });
  gameObject().SetActive(true);
  retryButton->onClick.Add(*this, [this] { OnClickRetryButton(); });
}

// Overrides the plain activation in OnStart with the debug switch, read afresh on each call.
void GameCanvasManager::OnInitialize() { gameObject().SetActive(!DebugSettingSO::i()->hideGameCanvas); }

std::string GameCanvasManager::StageLabel(int stageNum) {
  // Sixteen bytes hold any 32-bit int with sign and terminator (12 at most); 42 becomes 042.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", stageNum);
  return std::string("LEVEL ") + digits;
}

void GameCanvasManager::ShowStageNumText(int stageNum) { stageNumText->SetText(StageLabel(stageNum)); }

void GameCanvasManager::OnClickRetryButton() { ReLoadScene(); }

void GameCanvasManager::Register(ck::ComponentRegistry& registry) {
  registry.Register<GameCanvasManager>("GameCanvasManager")
      .Field("stageNumText", &GameCanvasManager::stageNumText)
      .Field("retryButton", &GameCanvasManager::retryButton);
}

}  // namespace curvekick
