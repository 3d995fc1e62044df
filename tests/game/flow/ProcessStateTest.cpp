#include "game/flow/ProcessState.h"

#include <gtest/gtest.h>

#include "engine/platform/ScenarioProbe.h"
#include "game/flow/SaveData.h"
#include "game/flow/StageTransManager.h"
#include "game/flow/Variables.h"

namespace curvekick {
namespace {

TEST(ProcessStateTest, ResetPutsBackWhatANewProcessHasAndRunsEachHookOnce) {
  Variables::screenState = ScreenState::Clear;
  StageTransManager::i().currentStageNum = 4;
  SaveData::i().coinCount = 120;
  ck::ScenarioProbe::Set("stage", [] { return 4; });
  int sharedCounter = 7, resets = 0;
  ProcessState::AddResetHook("tests/sharedCounter", [&] { sharedCounter = 0; });
  // The same name again replaces the hook: registering a floor twice resets its statics once.
  ProcessState::AddResetHook("tests/sharedCounter", [&] {
    sharedCounter = 0;
    ++resets;
  });

  ProcessState::Reset();

  EXPECT_EQ(Variables::screenState, ScreenState::Game);
  EXPECT_EQ(StageTransManager::i().currentStageNum, StageTransManager().currentStageNum);
  EXPECT_EQ(SaveData::i().coinCount, 0);
  EXPECT_FALSE(ck::ScenarioProbe::Get("stage"));
  EXPECT_EQ(sharedCounter, 0);
  EXPECT_EQ(resets, 1);
  ProcessState::AddResetHook("tests/sharedCounter", [] {});  // the captured locals go out of scope
}

}  // namespace
}  // namespace curvekick
