/*
 * Resets the game's global state by assigning start values, unloading caches and then running the
 * hooks other code has added.
 */
#include "game/flow/ProcessState.h"

#include <utility>
#include <vector>

#include "engine/platform/ScenarioProbe.h"
#include "engine/scene/Resources.h"
#include "game/flow/DebugSettingSO.h"
#include "game/flow/Feedback.h"
#include "game/flow/GameSettingSO.h"
#include "game/flow/SaveData.h"
#include "game/flow/SoundResourceSO.h"
#include "game/flow/StageTransManager.h"
#include "game/flow/Variables.h"
#include "game/flow/VibrateSettingSO.h"

namespace curvekick {

namespace {

std::vector<std::pair<std::string, std::function<void()>>>& Hooks() {
  // Built on first use, so a hook can be added even during static initialisation.
  static std::vector<std::pair<std::string, std::function<void()>>> hooks;
  return hooks;
}

}  // namespace

void ProcessState::Reset() {
  Variables::screenState = ScreenState::Game;
  Variables::allowedBallCount = 0;
  Variables::kickedBallCount = 0;
  Variables::clearBallCurve = 0.0f;
  Feedback::onCue.Clear();
  StageTransManager::_i = StageTransManager();
  SaveData::_i = SaveData();
  GameSettingSO::Unload();
  DebugSettingSO::Unload();
  SoundResourceSO::Unload();
  VibrateSettingSO::Unload();
  ck::Resources::ClearCache();
  ck::ScenarioProbe::Reset();
  // A hook must not add a new name here: growing the vector would invalidate this loop. The hooks
  // stay listed for the next Reset.
  for (const auto& [name, reset] : Hooks()) reset();
}

void ProcessState::AddResetHook(std::string name, std::function<void()> reset) {
  for (auto& [existing, hook] : Hooks())
    if (existing == name) {
      // Overwritten in place, so the hook keeps its position in the running order.
      hook = std::move(reset);
      return;
    }
  Hooks().emplace_back(std::move(name), std::move(reset));
}

}  // namespace curvekick
