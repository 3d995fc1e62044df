/*
 * Drives the scene manager through a running engine: each test starts from a fresh fixture whose
 * build list was read from the scenes folder, then loads stages by build index. LoadSceneNow takes
 * effect at once, while LoadScene only leaves a request that the next engine.Frame carries out at
 * its end. Survival across a load is observed through Ref handles, which read null once their
 * object is destroyed, and hook order through the shared HookLog list.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace ck::test {
namespace {

class SceneManagerTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // The engine takes the unique_ptr, so manager only borrows the object and must not be deleted
    // here.
    manager = &engine.AddSubsystem(std::make_unique<SceneManager>());
    manager->LoadBuildListFromFolder();
  }
  SceneManager* manager = nullptr;
};

TEST_F(SceneManagerTest, BuildListComesFromTheScenesFolderInNameOrder) {
  EXPECT_EQ(&SceneManager::Instance(), manager);
  ASSERT_EQ(manager->sceneCountInBuildSettings(), 3);
  EXPECT_EQ(manager->GetScenePathByBuildIndex(0), "scenes/00_Launch.json");
  EXPECT_EQ(manager->GetScenePathByBuildIndex(2), "scenes/02_Stage.json");
  EXPECT_EQ(manager->activeSceneBuildIndex(), -1);
  // With three scenes the valid indices are 0 to 2, so these two sit just outside each end. A
  // rejected LoadScene must also leave no request behind, which the loadPending check after the
  // loop confirms.
  for (int bad : {-1, 3}) {
    EXPECT_THROW(manager->GetScenePathByBuildIndex(bad), IndexOutOfRangeError);
    EXPECT_THROW(manager->LoadScene(bad), IndexOutOfRangeError);
    EXPECT_THROW(manager->LoadSceneNow(bad), IndexOutOfRangeError);
  }
  EXPECT_FALSE(manager->loadPending());
}

TEST_F(SceneManagerTest, InstanceNeedsTheSubsystem) {
  Engine other;  // the current engine now, without a scene manager
  EXPECT_THROW(SceneManager::Instance(), MissingReferenceError);
}

TEST_F(SceneManagerTest, LoadAtEndOfFrameKeepsOnlyPersistentObjects) {
  manager->LoadSceneNow(0);
  GameObject& root = Find("Root");
  root.DontDestroyOnLoad();
  // A root that is never marked persistent, so the load has to destroy it while Root and its
  // children stay.
  GameObject& stray = world().CreateObject("Stray");
  Ref<GameObject> strayRef = stray;
  Ref<GameObject> canvas = Find("Root/Canvas");

  manager->LoadScene(1);
  EXPECT_EQ(manager->activeSceneBuildIndex(), 0);  // nothing happens before the end of the frame
  EXPECT_NE(strayRef.Get(), nullptr);
  engine.Frame(1.0 / 60);

  EXPECT_EQ(manager->activeSceneBuildIndex(), 1);
  EXPECT_EQ(strayRef.Get(), nullptr);
  EXPECT_NE(canvas.Get(), nullptr);  // a child of a persistent root comes along
  EXPECT_NE(world().Find("Stage/Ball"), nullptr);

  // Loading again replaces the stage: its old objects read null.
  Ref<GameObject> oldStage = Find("Stage");
  manager->LoadScene(2);
  engine.Frame(1.0 / 60);
  EXPECT_EQ(oldStage.Get(), nullptr);
  EXPECT_EQ(world().Find("Stage"), nullptr);
  EXPECT_NE(world().Find("BallA"), nullptr);
  EXPECT_EQ(world().Roots().size(), 6u);  // Root and the five roots of stage 2
}

TEST_F(SceneManagerTest, SceneLoadedComesAfterAwakeAndBeforeStart) {
  manager->LoadSceneNow(0);
  Find("Root").DontDestroyOnLoad();
  // Lets the objects of stage 0 run their Start before the log is cleared, so the entries checked
  // below come from stage 2 alone.
  engine.Frame(1.0 / 60);
  std::vector<std::string>& log = HookLog::Entries();
  log.clear();
  manager->sceneLoaded.Add([&](int index) { log.push_back("sceneLoaded:" + std::to_string(index)); });

  manager->LoadScene(2);
  engine.Frame(1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"extra:Awake", "extra:OnEnable", "keeper:Awake", "keeper:OnEnable",
                                           "sceneLoaded:2"}));
  engine.Frame(1.0 / 60);
  EXPECT_EQ(log.back(), "keeper:Start");
  // Five entries from the loading frame plus two from this one, the last being keeper:Start.
  EXPECT_EQ(log.size(), 7u);  // the persistent root started long ago and does not start again
}

TEST_F(SceneManagerTest, BrokenSceneFileKeepsTheCurrentScene) {
  manager->LoadSceneNow(1);
  // From here index 1 names the broken file, while the stage already loaded under index 1 is still
  // in the world.
  manager->SetBuildList({"scenes/01_Stage.json", std::string(BrokenAssets()) + "/scenes/bad_json.json"});
  EXPECT_THROW(manager->LoadSceneNow(1), LoadError);
  EXPECT_NE(world().Find("Stage"), nullptr);
  EXPECT_EQ(manager->activeSceneBuildIndex(), 1);

  // Requested in a frame, the failure is logged and the frame goes on.
  std::vector<std::string> errors;
  // The sink holds a reference to errors, so it has to be removed before that vector goes out of
  // scope.
  const auto sink = Log::AddSink([&](LogLevel level, const std::string& m) {
    if (level == LogLevel::Error) errors.push_back(m);
  });
  manager->LoadScene(1);
  engine.Frame(1.0 / 60);
  Log::RemoveSink(sink);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("bad JSON at line 3"), std::string::npos);
}

}  // namespace
}  // namespace ck::test
