/*
 * Checks when the engine calls component hooks, by running frames by hand and comparing a shared
 * journal with the expected order. Objects are made either inside a build, which holds back Awake
 * until it ends, or outside one, where they wake at once if active. The journal is cleared between
 * phases so that each comparison covers one phase. Other tests cover references to destroyed
 * objects, hierarchy searches, exceptions thrown in hooks, and objects that persist.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HookRecorder.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ck {
namespace {

using test::HookRecorder;
using ::testing::ElementsAre;

constexpr double kFrame = 1.0 / 60.0;

class Lifecycle : public ::testing::Test {
 protected:
  // The setting belongs to Log and not to this fixture, so TearDown has to turn it back on or
  // later tests would run with it off.
  void SetUp() override { Log::SetStderr(false); }
  void TearDown() override { Log::SetStderr(true); }
  std::vector<std::string> journal;  // outlives the engine, whose teardown still writes to it
  Engine engine;
};

// The frame calls Update and FixedUpdate only where a class overrides them, itself or through a base.
class UpdatesOnly : public Component {
 public:
  void Update() override {}
};
// Overrides nothing itself, so its hook bits can come only from HookRecorder.
class InheritsUpdates : public HookRecorder {};
static_assert(Component::HooksOf<UpdatesOnly>() == Component::kUpdate);
// Masked to two bits because HookRecorder overrides other hooks as well.
static_assert((Component::HooksOf<InheritsUpdates>() & (Component::kUpdate | Component::kFixedUpdate)) ==
              (Component::kUpdate | Component::kFixedUpdate));
static_assert(Component::HooksOf<Component>() == 0);

TEST_F(Lifecycle, HooksRunInFrameOrderOverTwoFrames) {
  World& w = engine.world();
  w.BeginBuild();
  GameObject& a = w.CreateObject("a");
  a.AddComponent<HookRecorder>(&journal);
  GameObject& b = w.CreateObject("b");
  b.AddComponent<HookRecorder>(&journal);
  EXPECT_TRUE(journal.empty()) << "Awake waits until the build is complete";
  w.EndBuild();
  // Each object gets both hooks before the next one wakes, rather than all Awakes first.
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
  journal.clear();

  engine.Frame(kFrame);  // 1/60 s owes no fixed step yet
  EXPECT_THAT(journal, ElementsAre("a.Start", "b.Start", "a.Update", "b.Update"));
  journal.clear();
  engine.Frame(kFrame);  // 2/60 s > 0.02 s: one fixed step, before the updates
  EXPECT_THAT(journal, ElementsAre("a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update"));
  journal.clear();

  GameObject::Destroy(a);
  EXPECT_THAT(journal, ::testing::IsEmpty()) << "destruction is deferred to the end of the frame";
  // The last frame left about 0.013 s over (2/60 - 0.02); with 1/60 more that is 0.03 s, so one
  // fixed step is due again.
  engine.Frame(kFrame);
  // An object marked for destruction gets no more updates; it goes at the end of the frame.
  EXPECT_THAT(journal, ElementsAre("b.FixedUpdate", "b.Update", "a.OnDisable", "a.OnDestroy"));
}

/// Builds another object from inside its own Awake, as a component instantiating a template does.
class Spawner : public HookRecorder {
 public:
  using HookRecorder::HookRecorder;
  // Runs while the outer EndBuild is still waking objects, so this inner build opens and closes
  // within it. Its EndBuild must wake "spawned" and leave "b" to the outer one.
  void Awake() override {
    HookRecorder::Awake();
    World& w = gameObject().world();
    w.BeginBuild();
    w.CreateObject("spawned").AddComponent<HookRecorder>(journal());
    w.EndBuild();
  }
};

TEST_F(Lifecycle, ABuildInsideAwakeWakesItsOwnObjectsOnly) {
  World& w = engine.world();
  w.BeginBuild();
  w.CreateObject("a").AddComponent<Spawner>(&journal);
  w.CreateObject("b").AddComponent<HookRecorder>(&journal);
  w.EndBuild();
  // "spawned" is fully enabled before a.OnEnable, because the inner build finishes inside a.Awake.
  EXPECT_THAT(journal, ElementsAre("a.Awake", "spawned.Awake", "spawned.OnEnable", "a.OnEnable", "b.Awake",
                                   "b.OnEnable"));
}

TEST_F(Lifecycle, InactiveObjectsAwakeAtFirstActivationAndDeactivationStopsHooks) {
  World& w = engine.world();
  GameObject& parent = w.CreateObject("p");
  // Switched off before the child exists, so the child is created under an inactive parent and its
  // Awake is held back.
  parent.SetActive(false);
  GameObject& child = w.CreateObject("c", &parent.transform());
  child.AddComponent<HookRecorder>(&journal);
  EXPECT_FALSE(child.activeInHierarchy());
  engine.Frame(kFrame);
  EXPECT_TRUE(journal.empty());

  parent.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable"));
  journal.clear();
  engine.Frame(kFrame);
  EXPECT_THAT(journal, ElementsAre("c.Start", "c.Update"));
  journal.clear();
  parent.SetActive(false);
  engine.Frame(kFrame);
  EXPECT_THAT(journal, ElementsAre("c.OnDisable"));
  journal.clear();
  parent.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("c.OnEnable")) << "Awake runs once only";
}

TEST_F(Lifecycle, RefReadsNullAfterDestroyAndThrowsWhenFollowed) {
  World& w = engine.world();
  GameObject& o = w.CreateObject("o");
  auto& rec = o.AddComponent<HookRecorder>(&journal);
  Ref<GameObject> ro(o);
  Ref<HookRecorder> rc(rec);
  // A reference converted to the base type must follow the same object and read null along with
  // the others.
  Ref<Component> base = rc;
  GameObject::Destroy(o);
  EXPECT_TRUE(ro) << "still there until the end of the frame";
  engine.Frame(kFrame);
  EXPECT_FALSE(ro);
  EXPECT_FALSE(rc);
  EXPECT_EQ(base.Get(), nullptr);
  // Following a dead reference throws instead of touching the freed object.
  EXPECT_THROW(ro->name(), MissingReferenceError);
}

TEST_F(Lifecycle, ComponentsFoundInHierarchyOrder) {
  World& w = engine.world();
  GameObject& root = w.CreateObject("root");
  GameObject& a = w.CreateObject("a", &root.transform());
  GameObject& a1 = w.CreateObject("a1", &a.transform());
  GameObject& b = w.CreateObject("b", &root.transform());
  // Attached in the reverse of hierarchy order, so the expected names cannot come from the order
  // of attachment.
  for (GameObject* g : {&b, &a1, &a, &root}) g->AddComponent<HookRecorder>(&journal);
  b.SetActive(false);
  std::vector<std::string> names;
  for (auto* c : root.GetComponentsInChildren<HookRecorder>(true)) names.push_back(c->gameObject().name());
  EXPECT_THAT(names, ElementsAre("root", "a", "a1", "b"));
  // Without inactive objects "b" drops out, leaving three of the four.
  EXPECT_EQ(root.GetComponentsInChildren<HookRecorder>(false).size(), 3u);
  // The search towards the parents starts at the object itself.
  EXPECT_EQ(a1.GetComponentInParent<HookRecorder>(), a1.GetComponent<HookRecorder>());
  EXPECT_EQ(a1.GetComponent<Transform>(), &a1.transform());
}

class Thrower : public Component {
 public:
  void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(Lifecycle, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  std::vector<std::string> errors;
  // The sink captures a local vector, so it is removed by its id before the test ends.
  const auto sink = Log::AddSink([&](LogLevel l, const std::string& m) {
    if (l == LogLevel::Error) errors.push_back(m);
  });
  World& w = engine.world();
  // Created first, so its Update throws before "good" has its turn.
  w.CreateObject("bad").AddComponent<Thrower>();
  w.CreateObject("good").AddComponent<HookRecorder>(&journal);
  engine.Frame(kFrame);
  Log::RemoveSink(sink);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], ::testing::HasSubstr("bad"));
  EXPECT_THAT(errors[0], ::testing::HasSubstr("boom"));
  EXPECT_THAT(journal, ::testing::Contains("good.Update"));
}

TEST_F(Lifecycle, PersistentObjectsSurviveDestroyNonPersistent) {
  World& w = engine.world();
  GameObject& keep = w.CreateObject("keep");
  GameObject& child = w.CreateObject("child", &keep.transform());
  // Called on the child, yet it must also keep the parent, which would otherwise take the child
  // with it.
  child.DontDestroyOnLoad();  // marks the root
  GameObject& gone = w.CreateObject("gone");
  Ref<GameObject> rk(keep), rc(child), rg(gone);
  // Takes effect at once: no frame runs before the references are read.
  w.DestroyNonPersistent();
  EXPECT_TRUE(rk);
  EXPECT_TRUE(rc);
  EXPECT_FALSE(rg);
}

TEST_F(Lifecycle, PauseAndResumeReachLiveComponents) {
  engine.world().CreateObject("o").AddComponent<HookRecorder>(&journal);
  // Drops the Awake and OnEnable entries that adding the component outside a build wrote at once.
  journal.clear();
  Application::SetPaused(true);
  // Repeating the same state must not send a second Pause.
  Application::SetPaused(true);
  Application::SetPaused(false);
  EXPECT_THAT(journal, ElementsAre("o.Pause", "o.Resume"));
}

}  // namespace
}  // namespace ck
