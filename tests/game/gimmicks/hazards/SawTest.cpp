#include <vector>

#include <glm/glm.hpp>

#include "HazardFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/ProcessState.h"
#include "game/gimmicks/hazards/DustEffect.h"
#include "game/gimmicks/hazards/FallableGround.h"
#include "game/gimmicks/hazards/Saw.h"

namespace curvekick::test {
namespace {

using nlohmann::json;

TEST(SawStrokes, PassesRoundToTheNearestHalvesToEvenAndAtLeastOne) {
  struct Case {
    float cut, oneCut;
    int passes;
  } cases[] = {
      {3.0f, 0.3f, 20}, {0.75f, 0.5f, 3}, {0.625f, 0.5f, 2}, {0.875f, 0.5f, 4}, {1.125f, 0.5f, 4},
      {0.0f, 0.3f, 1},  {0.1f, 0.3f, 1},  {0.2f, 0.3f, 1},   {1.0f, 0.0f, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Saw::StrokePasses(c.cut, c.oneCut), c.passes) << c.cut << " / " << c.oneCut;
}

class SawTest : public HazardFixture {
 protected:
  /// A particle system that plays nothing visible (no emission), to see whether it was played.
  static json Quiet(const std::string& name) {
    return {{"name", name},
            {"components", {{{"type", "ParticleSystem"}, {"playOnAwake", false}, {"rateOverTime", 0}}}}};
  }
  /// A saw named `name` with its dust, cutting `ground` (or nothing when empty).
  static json SawObject(const std::string& name, float cut, float oneCut, const std::string& ground) {
    json saw = {{"type", "Saw"},
                {"CutDuration", cut},
                {"ShakeStrength", 0.5},
                {"OneCutDuration", oneCut},
                {"dustParticle", name + "/Dust"}};
    saw["fallableGround"] = ground.empty() ? json(nullptr) : json(ground);
    return {{"name", name}, {"components", {saw}}, {"children", {Quiet("Dust")}}};
  }
  /// Ground at y = 0 with a post on it that drops along, a main camera at (0, 5, -5) and a dust effect.
  static json Stage(json saws) {
    json objects = {
        {{"name", "Main Camera"},
         {"tag", "MainCamera"},
         {"transform", {{"position", {0, 5, -5}}}},
         {"components", {{{"type", "Camera"}}}}},
        {{"name", "Post"}, {"transform", {{"position", {2, 1, 0}}}}},
        {{"name", "Ground"},
         {"components",
          {{{"type", "FallableGround"}, {"FallableObjects", {"Post"}}, {"easeType", "Linear"}}}}},
        {{"name", "Dust"},
         {"components", {{{"type", "DustEffect"}, {"Effects", {"Dust/A", "Dust/B"}}}}},
         {"children", {Quiet("A"), Quiet("B")}}},
    };
    for (json& saw : saws) objects.push_back(saw);
    return objects;
  }
  bool Played(std::string_view path) { return Get<ck::ParticleSystem>(path).isPlaying(); }
};

// With OneCutDuration 0.5 a cut of 0.75 s strokes up, down, up (dust at the top of the two upward
// strokes) while it travels -10 along x; the ground starts dropping when the travel ends, and the shake
// and the shared event come when the stroking ends.
TEST_F(SawTest, StrokesTravelsThenDropsTheGroundAndShakesTheCamera) {
  Build(Stage({SawObject("Saw", 0.75f, 0.5f, "Ground")}));
  int cuts = 0;
  Saw::onCutComplete.Add([&] { ++cuts; });
  ck::Transform& saw = Object("Saw").transform();
  auto& dust = Get<ck::ParticleSystem>("Saw/Dust");

  Run(0.25);  // the top of the first stroke
  EXPECT_NEAR(saw.localPosition().y, 0.1f, 1e-4f);
  EXPECT_TRUE(dust.isPlaying());
  dust.Stop(true, true);
  Run(0.25);  // back down
  EXPECT_NEAR(saw.localPosition().y, 0.0f, 1e-4f);
  EXPECT_FALSE(dust.isPlaying()) << "no dust on the way down";
  EXPECT_NEAR(saw.localPosition().x, -20.0f / 3.0f, 0.2f) << "the travel runs alongside, linear";
  EXPECT_EQ(cuts, 0);
  EXPECT_EQ(Object("Ground").transform().position().y, 0.0f);

  Run(0.25 + 1.0 / 60.0);  // the third pass ends with the travel
  EXPECT_NEAR(saw.localPosition().y, 0.1f, 1e-4f);
  EXPECT_NEAR(saw.localPosition().x, -10.0f, 1e-4f);
  EXPECT_TRUE(dust.isPlaying());
  EXPECT_EQ(cuts, 1);
  EXPECT_TRUE(Played("Dust/A") && Played("Dust/B")) << "every dust effect plays";
  const glm::vec3 camera = Object("Main Camera").transform().position();
  Run(0.1);
  EXPECT_NE(Object("Main Camera").transform().position(), camera) << "the camera shakes";

  Run(1.0);  // 10 down at 10 per second, linear; the listed post drops with the ground
  EXPECT_NEAR(Object("Ground").transform().position().y, -10.0f, 1e-4f);
  EXPECT_NEAR(Object("Post").transform().position().y, -9.0f, 1e-4f);
  Run(0.5);
  EXPECT_EQ(Object("Main Camera").transform().position(), glm::vec3(0, 5, -5)) << "shaken back to rest";
  EXPECT_EQ(cuts, 1) << "once per saw";
}

TEST_F(SawTest, EverySawRaisesTheSharedEventOnceWithOrWithoutGround) {
  Build(Stage({SawObject("SawA", 0.3f, 0.3f, ""), SawObject("SawB", 0.6f, 0.3f, "Ground")}));
  int cuts = 0;
  Saw::onCutComplete.Add([&] { ++cuts; });
  Run(0.3 + 1.0 / 60.0);
  EXPECT_EQ(cuts, 1) << "the saw without ground still completes";
  EXPECT_EQ(Object("Ground").transform().position().y, 0.0f) << "and drops nothing";
  EXPECT_TRUE(Played("Dust/A"));
  Get<ck::ParticleSystem>("Dust/A").Stop(true, true);
  Run(0.3);
  EXPECT_EQ(cuts, 2);
  EXPECT_TRUE(Played("Dust/A")) << "the dust effect plays again for the second saw";
  EXPECT_LT(Object("Ground").transform().position().y, 0.0f);
}

TEST_F(SawTest, ZeroCutDropsInTheFirstFrameAfterOneHalfStroke) {
  Build(Stage({SawObject("Saw", 0.0f, 0.3f, "Ground")}));
  int cuts = 0;
  Saw::onCutComplete.Add([&] { ++cuts; });
  Frame();
  EXPECT_EQ(Object("Saw").transform().localPosition().x, -10.0f);
  Frame();
  EXPECT_LT(Object("Ground").transform().position().y, 0.0f) << "dropping from the first frame";
  Run(5.0 / 60.0);  // 0.117 s in
  EXPECT_EQ(cuts, 0);
  Run(3.0 / 60.0);  // 0.167 s in
  EXPECT_EQ(cuts, 1) << "a single pass of 0.15 s";
  EXPECT_NEAR(Object("Saw").transform().localPosition().y, 0.1f, 1e-4f);
}

// The event outlives stages; the dust effect's listener leaves with its stage, and the reloaded
// stage's own dust effect plays when its saw completes.
TEST_F(SawTest, ListenersSurviveAReloadOnlyInTheNewStage) {
  auto& scenes = engine.AddSubsystem(std::make_unique<ck::SceneManager>(engine.world()));
  scenes.SetBuildList({"scenes/saw_stage.json"});
  scenes.LoadSceneNow(0);
  EXPECT_TRUE(Saw::onCutComplete.HasListeners());
  Run(0.1);
  scenes.LoadScene(0);  // the reload, at the end of the frame
  Frame();
  ASSERT_EQ(engine.world().FindObjectsOfType<DustEffect>().size(), 1u);
  Run(0.35);
  EXPECT_TRUE(Played("Dust/A")) << "the new stage's dust plays";
  engine.world().Clear();  // the stage goes, with nothing after it
  Frame();
  EXPECT_FALSE(Saw::onCutComplete.HasListeners());
}

TEST_F(HazardFixture, ProcessResetEmptiesTheSharedEvent) {
  int calls = 0;
  Saw::onCutComplete.Add([&] { ++calls; });  // a listener bound to nothing would outlive every stage
  ProcessState::Reset();
  EXPECT_FALSE(Saw::onCutComplete.HasListeners());
  Saw::onCutComplete.Invoke();
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace curvekick::test
