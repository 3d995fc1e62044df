/*
 * Checks which stage is loaded for a given build list, mode and stage number. Build sets up the
 * list, LoadStageOnAppLaunch fixes the range from it, and only then do the number, name and load
 * calls have stages to work with. A load is merely queued by the manager and takes effect in the
 * next engine frame. The manager is a process-wide singleton, so the fixture resets it before and
 * after each test.
 */
#include "game/flow/StageTransManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/FlowHarness.h"

namespace curvekick {
namespace {

// A build list of the launch scene and `stages` stage scenes; nothing is loaded.
class StageTransManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcessState::Reset();
    RegisterAllComponents();
    // The engine owns the scene manager; scenes_ only points to it and is valid as long as engine_
    // lives.
    scenes_ = &engine_.AddSubsystem(std::make_unique<ck::SceneManager>(engine_.world()));
  }
  void TearDown() override { ProcessState::Reset(); }

  void Build(int stages) {
    const auto dir = testing::kFlowFixtures / "scenes";
    // Takes index 0, so that stage n sits at build index n.
    std::vector<std::string> list{
        (dir / "01_Stage.json").string()};  // never loaded: stands for the launch scene
    for (int n = 1; n <= stages; ++n)
      list.push_back((dir / (n % 2 ? "01_Stage.json" : "02_Stage.json")).string());
    scenes_->SetBuildList(list);
  }

  ck::Engine engine_;
  ck::SceneManager* scenes_ = nullptr;
};

TEST_F(StageTransManagerTest, MultiSceneRangeComesFromTheBuildAndTheLastStageRepeats) {
  Build(5);
  StageTransManager& stages = StageTransManager::i();
  stages.LoadStageOnAppLaunch(true, 1, 1);
  EXPECT_EQ(stages.lastStageNum, 5);
  EXPECT_EQ(stages.currentStageNum, 1);

  // On the last of five stages there is no sixth, so the number stays 5 and the same scene is
  // queued again.
  stages.SetCurrentStageNum(5);
  stages.LoadNextStage();
  EXPECT_EQ(stages.currentStageNum, 5);
  EXPECT_TRUE(scenes_->loadPending());
  // The load is pending until a frame runs; the active build index can be checked only after it.
  engine_.Frame(1.0 / 60);
  EXPECT_EQ(scenes_->activeSceneBuildIndex(), 5);
}

TEST_F(StageTransManagerTest, StageNumberIsClampedToTheRange) {
  Build(5);
  StageTransManager& stages = StageTransManager::i();
  stages.LoadStageOnAppLaunch(true, 1, 1);
  // With five stages, anything below 1 becomes 1 and anything above 5 becomes 5: -3 is stored as
  // 1, 100 as 5.
  const std::vector<std::pair<int, int>> cases{{0, 1}, {-3, 1}, {1, 1}, {4, 4}, {5, 5}, {6, 5}, {100, 5}};
  for (auto [written, stored] : cases) {
    stages.SetCurrentStageNum(written);
    EXPECT_EQ(stages.CurrentStageNum(), stored) << "written " << written;
  }
  // The start stage goes through the same clamp.
  stages.LoadStageOnAppLaunch(true, 9, 1);
  EXPECT_EQ(stages.currentStageNum, 5);
}

TEST_F(StageTransManagerTest, SingleSceneModeAlwaysPlaysBuildIndexOne) {
  Build(3);
  StageTransManager& stages = StageTransManager::i();
  stages.LoadStageOnAppLaunch(false, 1, 1);
  // The list holds three stages, yet this mode limits the range to one, so writing 2 below is
  // clamped back to 1.
  EXPECT_EQ(stages.lastStageNum, 1);
  stages.SetCurrentStageNum(2);
  EXPECT_EQ(stages.currentStageNum, 1);
  EXPECT_EQ(stages.StageBuildIndex(), 1);
  // The two spaces stand between number and scene name; the name is blank in this mode.
  EXPECT_EQ(stages.GetStageNames(), (std::vector<std::string>{"1  "}));
}

TEST_F(StageTransManagerTest, StageNamesCarryTheSceneFileNamesInMultiSceneMode) {
  Build(2);
  StageTransManager& stages = StageTransManager::i();
  EXPECT_TRUE(stages.GetStageNames().empty());  // before the launch: no stages
  stages.LoadStageOnAppLaunch(true, 1, 1);
  EXPECT_EQ(stages.GetStageNames(), (std::vector<std::string>{"1  01_Stage.json", "2  02_Stage.json"}));
}

TEST_F(StageTransManagerTest, ReloadStopsRunningTweensWithoutCompletingThem) {
  Build(1);
  StageTransManager& stages = StageTransManager::i();
  stages.LoadStageOnAppLaunch(true, 1, 1);
  bool called = false;
  ck::Tweens::NewSequence().AppendInterval(1.2f).AppendCallback([&] { called = true; }).OnComplete([&] {
    called = true;
  });
  engine_.Frame(0.5);
  stages.ReLoadStage();
  EXPECT_EQ(ck::Tweens::ActiveCount(), 0);
  // Together the frames make 1.5 s, past the 1.2 s interval, so a sequence that had survived the
  // reload would have called back by now. Neither the callback nor OnComplete may run.
  engine_.Frame(1.0);
  EXPECT_FALSE(called);
}

TEST_F(StageTransManagerTest, BuildWithoutAStageSceneIsRefusedInsteadOfReloadingTheLaunchScene) {
  for (bool multiScene : {true, false}) {
    Build(0);
    StageTransManager& stages = StageTransManager::i();
    // The second attempt follows a refused launch without a reset, showing that a reload checks
    // the build list for itself instead of relying on the launch having succeeded.
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        if (attempt == 0)
          stages.LoadStageOnAppLaunch(multiScene, 1, 1);
        else
          stages.ReLoadStage();  // even when the launch's refusal was ignored
        // Records the failure and goes on, so the other mode and attempt are still tried.
        ADD_FAILURE() << "no error (multiScene " << multiScene << ", attempt " << attempt << ")";
      } catch (const ck::LoadError& e) {
        EXPECT_STREQ(e.what(), "the build list has 1 scene: a stage scene must follow the launch scene");
      }
    }
    // A refusal must come before anything is queued; otherwise the next frame would carry out the
    // load.
    EXPECT_FALSE(scenes_->loadPending());
  }
}

}  // namespace
}  // namespace curvekick
