#include <vector>

#include <glm/glm.hpp>

#include "HazardFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/Variables.h"
#include "game/gimmicks/hazards/Fuse.h"
#include "game/play/Goal.h"
#include "tests/support/ErrorLog.h"

namespace curvekick::test {
namespace {

using nlohmann::json;

class FuseTest : public HazardFixture {
 protected:
  /// A goal on a kinematic body (mass 2) at z = 10, a bomb, and a fuse through `hinges`; the first
  /// hinge carries a marker mesh. Counts the frames until the explosion in `explodedAtFrame`.
  void BuildFuse(const std::vector<glm::vec3>& hinges, float duration, float power = 10.0f) {
    json children = json::array();
    for (std::size_t k = 0; k < hinges.size(); ++k) {
      json hinge = {{"name", std::string("H").append(std::to_string(k))},
                    {"transform", {{"position", {hinges[k].x, hinges[k].y, hinges[k].z}}}}};
      if (k == 0) hinge["components"] = json::array({{{"type", "MeshRenderer"}, {"mesh", "Sphere"}}});
      children.push_back(hinge);
    }
    Build(json::array({
        {{"name", "Goal"},
         {"transform", {{"position", {0, 1, 10}}}},
         {"components",
          {{{"type", "Rigidbody"}, {"mass", 2}, {"isKinematic", true}, {"useGravity", false}},
           {{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {4, 2, 1}}},
           {{"type", "Goal"}}}},
         {"children",
          {{{"name", "Base"},
            {"transform", {{"position", {0, -0.9, 0}}}},
            {"components", {{{"type", "BoxCollider"}, {"size", {4, 0.2, 1}}}}}}}}},
        {{"name", "Floor"},
         {"transform", {{"position", {0, -0.5, 0}}}},
         {"components", {{{"type", "BoxCollider"}, {"size", {40, 1, 40}}}}}},
        {{"name", "Bomb"},
         {"transform", {{"position", {5, 0.5, 0}}}},
         {"components", {{{"type", "MeshRenderer"}, {"mesh", "Sphere"}}, {{"type", "SphereCollider"}}}}},
        {{"name", "Fire"}},
        {{"name", "Boom"}, {"active", false}},
        {{"name", "Fuse"},
         {"components",
          {{{"type", "LineRenderer"}},
           {{"type", "Fuse"},
            {"animationDuration", duration},
            {"ExplodeObject", "Boom"},
            {"explodableGoal", "Goal"},
            {"Fire", "Fire"},
            {"BombMesh", "Bomb"},
            {"ExplodePower", power},
            {"sphereCollider", "Bomb"}}}},
         {"children", children}},
    }));
    fuse = &Get<Fuse>("Fuse");
    if (!Get<Goal>("Goal").isGoalable()) explodedAtFrame = 0;  // went off during creation
    fuse->onExplodeStart += [this] { explodedAtFrame = frames; };
  }
  /// Runs one frame and counts it.
  void Step() {
    ++frames;
    Frame();
  }
  glm::vec3 FirePosition() { return Object("Fire").transform().position(); }

  Fuse* fuse = nullptr;
  int frames = 0;  // frames run since the fuse was built
  int explodedAtFrame = -1;
};

// Five hinges and 5 s: four segments of 1 s, each lasting until the first frame that reaches its end
// and the next starting one frame later with the flame exactly on its start hinge; the burnt part of
// the line collapses onto the flame from the far end.
TEST_F(FuseTest, FlameRunsSegmentBySegmentFromTheLastHinge) {
  const std::vector<glm::vec3> hinges = {{0, 0, 0}, {1, 0, 0}, {2, 0, 1}, {3, 0, 1}, {4, 0, 2}};
  BuildFuse(hinges, 5.0f);
  EXPECT_EQ(fuse->pointsCount, 5);
  EXPECT_EQ(fuse->Hinges, hinges);
  EXPECT_FALSE(Get<ck::MeshRenderer>("Fuse/H0").enabled()) << "hinge markers are hidden in play";
  EXPECT_EQ(FirePosition(), hinges[4]) << "the flame starts on the last hinge during creation";

  const ck::LineRenderer& line = Get<ck::LineRenderer>("Fuse");
  for (int segment = 1; segment < 4; ++segment) {
    while (frames < 61 * segment) Step();
    const glm::vec3 start = hinges[4 - segment];
    EXPECT_EQ(FirePosition(), start) << "segment " << segment << " starts on its hinge";
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(line.GetPosition(k), k >= 4 - segment ? start : hinges[k]) << "point " << k;
    Step();
    EXPECT_NE(FirePosition(), start) << "and moves on in its second frame";
  }
  while (explodedAtFrame < 0 && frames < 400) Step();
  EXPECT_EQ(explodedAtFrame, 244) << "four segments of 60 frames, each ended one frame later";
  for (int k = 0; k < 5; ++k) EXPECT_EQ(line.GetPosition(k), hinges[0]);
}

TEST_F(FuseTest, BurnLengthFollowsTheHinges) {
  struct Case {
    const char* what;
    std::vector<glm::vec3> hinges;
    float duration;
    int explodesAtFrame;  // 0: during creation
  } cases[] = {
      {"two hinges: one segment of 2.5 s", {{0, 0, 0}, {0, 0, 3}}, 5.0f, 151},
      {"a segment of no length ends without waiting", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}}, 3.0f, 61},
      {"one hinge: no segment", {{0, 0, 0}}, 5.0f, 0},
      {"no hinge", {}, 5.0f, 0},
      {"a zero duration burns one segment a frame", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0.0f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine.world().Clear();
    frames = 0;
    explodedAtFrame = -1;
    BuildFuse(c.hinges, c.duration);
    while (explodedAtFrame < 0 && frames < 400) Step();
    EXPECT_EQ(explodedAtFrame, c.explodesAtFrame);
  }
}

TEST_F(FuseTest, TimeScaleZeroFreezesTheFlame) {
  BuildFuse({{0, 0, 0}, {4, 0, 0}}, 4.0f);  // one segment of 2 s
  Run(0.5);
  ck::Time::SetTimeScale(0.0f);
  const glm::vec3 held = FirePosition();
  Run(3.0);
  EXPECT_EQ(FirePosition(), held);
  EXPECT_EQ(explodedAtFrame, -1);
  ck::Time::SetTimeScale(1.0f);
  Run(0.5);
  EXPECT_LT(FirePosition().x, held.x) << "it burns on once time runs again";
}

// The explosion hides the bomb, shows the effect, throws the goal with (0, P, P) and a spin about -x,
// puts the flame out, switches the bomb's collider off and stops the goal from counting.
TEST_F(FuseTest, ExplosionThrowsTheGoalAndStopsItCounting) {
  BuildFuse({{0, 0, 0}}, 5.0f, 10.0f);  // one hinge: explodes during creation
  ASSERT_EQ(explodedAtFrame, 0);
  auto& body = Get<ck::Rigidbody>("Goal");
  EXPECT_FALSE(body.isKinematic);
  EXPECT_TRUE(body.useGravity);
  EXPECT_NEAR(body.velocity().x, 0.0f, 1e-5f);
  EXPECT_NEAR(body.velocity().y, 5.0f, 1e-4f);  // impulse 10 on 2 kg
  EXPECT_NEAR(body.velocity().z, 5.0f, 1e-4f);
  EXPECT_LT(body.angularVelocity().x, 0.0f);
  EXPECT_NEAR(body.angularVelocity().y, 0.0f, 1e-5f);
  EXPECT_NEAR(body.angularVelocity().z, 0.0f, 1e-5f);
  EXPECT_FALSE(Get<ck::MeshRenderer>("Bomb").enabled());
  EXPECT_TRUE(Object("Boom").activeSelf());
  EXPECT_FALSE(Object("Fire").activeSelf());
  EXPECT_FALSE(Get<ck::SphereCollider>("Bomb").enabled());
  EXPECT_FALSE(Get<Goal>("Goal").isGoalable());
}

TEST_F(FuseTest, BallInTheGoalClearsOnlyBeforeTheExplosion) {
  for (const bool exploded : {false, true}) {
    SCOPED_TRACE(exploded ? "after the explosion" : "while burning");
    engine.world().Clear();
    Variables::screenState = ScreenState::Game;
    BuildFuse(exploded ? std::vector<glm::vec3>{{0, 0, 0}} : std::vector<glm::vec3>{{0, 0, 0}, {9, 0, 0}},
              5.0f, 0.0f);  // no power: the goal stays put, so only the switch decides
    Build(json::array({{{"name", "Ball"},
                        {"tag", "SoccerBall"},
                        {"transform", {{"position", {0, 1, 8}}}},
                        {"components",
                         {{{"type", "Rigidbody"}, {"useGravity", false}},
                          {{"type", "SphereCollider"}, {"radius", 0.2}}}}}}));
    Get<ck::Rigidbody>("Ball").SetVelocity({0, 0, 5});
    Run(1.0);
    EXPECT_EQ(Variables::screenState, exploded ? ScreenState::Game : ScreenState::Clear);
  }
}

// The goal's Goal is looked for on the body's object only: a goal body without one is an error that
// names the fuse and the object, and the bomb still goes off.
TEST_F(FuseTest, GoalBodyWithoutAGoalIsNamedWhenTheBombGoesOff) {
  ck::test::ErrorLog log;
  BuildFuse({{0, 0, 0}, {1, 0, 0}}, 0.5f);
  ck::GameObject::Destroy(*Object("Goal").GetComponent<Goal>());
  Frame();  // the Goal goes at the end of this frame; the burn takes 0.25 s
  Run(0.5);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("Fuse \"Fuse\": the explodable goal's object \"Goal\" carries no Goal"),
            std::string::npos)
      << log.errors[0];
  EXPECT_FALSE(Get<ck::MeshRenderer>("Bomb").enabled());
}

}  // namespace
}  // namespace curvekick::test
