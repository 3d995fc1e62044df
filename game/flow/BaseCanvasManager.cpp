/*
 * Turns changes of Variables::screenState into OnOpen and OnClose calls, and lets stage loading
 * through only while the canvas's own screen is current.
 */
#include "game/flow/BaseCanvasManager.h"

#include "engine/reactive/Watch.h"
#include "game/flow/StageTransManager.h"
#include "game/flow/Variables.h"

namespace curvekick {

void BaseCanvasManager::SetScreenAction(ScreenState screen) {
  thisScreen = screen;
  auto current = [] { return Variables::screenState; };
  ck::Watch(*this, current)
      .Where([this](const ScreenState& s) { return s == thisScreen; })
      .Subscribe([this](const ScreenState&) { OnOpen(); });
  // Closing needs the previous value as well, hence pairs: for the Game canvas, (Game, Clear)
  // closes it while (Clear, Failed) passes by.
  ck::Watch(*this, current)
      .Pairwise()
      .Where([this](const std::pair<ScreenState, ScreenState>& p) {
        return p.first == thisScreen && p.second != thisScreen;
      })
      .Subscribe([this](const std::pair<ScreenState, ScreenState>&) { OnClose(); });
}

bool BaseCanvasManager::IsThisScreen() const { return thisScreen == Variables::screenState; }

void BaseCanvasManager::ToNextScene() {
  if (IsThisScreen()) StageTransManager::i().LoadNextStage();
}

void BaseCanvasManager::ReLoadScene() {
  if (IsThisScreen()) StageTransManager::i().ReLoadStage();
}

}  // namespace curvekick
