// The plain keeper: its catch run on the kick, its throw-back and its landing at a clear.
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/figures/GoalKeeper.h"
#include "game/play/Goal.h"
#include "game/play/Player.h"
#include "tests/game/figures/FiguresFixture.h"

namespace curvekick::test {
namespace {

class GoalKeeperTest : public FiguresFixture {
 protected:
  /// A kicker, a ball at rest, the goal at z = 12 and the keeper in front of it facing the kicker, with its
  /// catching spot at x = `spotX`.
  GoalKeeper& Keeper(float spotX = 2.0f) {
    Load(R"([{"name": "Kicker", "tag": "Player", "transform": {"position": [0, 0.5, -2]},
              "components": [{"type": "Player"}, {"type": "Rigidbody", "isKinematic": true},
                             {"type": "BoxCollider", "isTrigger": true, "size": [0.6, 1, 0.6]}]},
             {"name": "Ball", "tag": "SoccerBall", "transform": {"position": [0, 0.2, 0]},
              "components": [{"type": "Rigidbody", "mass": 0.45}, {"type": "SphereCollider", "radius": 0.2}]},
             {"name": "Spot", "transform": {"position": [)" +
         std::to_string(spotX) + R"(, 0.5, 10.5]}},
             {"name": "Mouth", "transform": {"position": [0, 1, 12.6]},
              "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 2, 1]}, {"type": "Goal"}]},
             {"prefab": "figures/keeper", "name": "Keeper",
              "transform": {"position": [0, 0, 10], "rotation": [0, 180, 0]},
              "components": [{"type": "GoalKeeper", "LastOrbitTransform": "Spot", "player": "Kicker",
                              "SoccerBallRigidbody": "Ball", "goal": "Mouth"}]}])");
    Run(0.1);
    return Get<GoalKeeper>("Keeper");
  }
  /// The kicker's foot meets the ball: the kick's own callback and the keeper's listener both run.
  int Kick() {
    int kicked = 0;
    Player& player = Get<Player>("Kicker");
    player.StartKick([&kicked] { ++kicked; }, nullptr);
    player.onKickColliderEnter.Invoke();
    return kicked;
  }
};

// On the kick: run to the spot (InOutQuad over MoveDuration), turn to the ball, wait a second, then
// celebrate with hops in place at the height it ran from and turn back to face +z.
TEST_F(GoalKeeperTest, CatchRunsToTheSpotTurnsToTheBallThenHopsAndTurnsBack) {
  GoalKeeper& k = Keeper();
  ck::Transform& t = k.transform();
  EXPECT_EQ(Kick(), 1);
  EXPECT_EQ(k.CatchCount, 1);
  EXPECT_TRUE(k.animator->GetBool(GoalKeeper::ISRIGHT));
  Run(0.5);
  EXPECT_NEAR(t.position().x, 1.0f, 0.1f) << "halfway, by the ease";
  Run(0.55);
  EXPECT_LT(glm::distance(t.position(), glm::vec3(2, 0.5f, 10.5f)), 0.01f);
  Run(0.1);
  const glm::vec3 toBall = glm::normalize(glm::vec3(0, 0.2f, 0) - t.position());
  EXPECT_GT(glm::dot(t.forward(), toBall), 0.99f) << "looks at the ball";
  Run(0.9);
  EXPECT_FALSE(k.Cool->isPlaying()) << "still waiting";
  Run(0.15);
  EXPECT_TRUE(k.Cool->isPlaying());
  EXPECT_TRUE(k.animator->IsInState("Happy"));
  float low = 9, high = -9;
  for (int i = 0; i < 60; ++i) {
    engine.Frame(kFrame);
    low = std::min(low, t.position().y);
    high = std::max(high, t.position().y);
  }
  EXPECT_NEAR(low, 0.0f, 0.05f) << "hops from the height it ran from (the keeper's creation height)";
  EXPECT_NEAR(high, 1.0f, 0.05f) << "JumpPower high";
  EXPECT_GT(glm::dot(t.forward(), glm::vec3(0, 0, 1)), 0.999f) << "turned back to world rotation 0";

  EXPECT_EQ(Kick(), 1) << "the kick callback still runs";
  EXPECT_EQ(k.CatchCount, 1) << "MaxCatchCount 1";
}

// Only a catching spot at a greater x than the keeper sets IsRight.
class IsRightTest : public GoalKeeperTest, public ::testing::WithParamInterface<std::pair<float, bool>> {};

TEST_P(IsRightTest, OnlyASpotToTheRightSetsIsRight) {
  GoalKeeper& k = Keeper(GetParam().first);
  Kick();
  EXPECT_EQ(k.animator->GetBool(GoalKeeper::ISRIGHT), GetParam().second);
  Run(0.05);
  EXPECT_TRUE(k.animator->IsInState(GetParam().second ? "DiveRight" : "DiveLeft"));
}

INSTANTIATE_TEST_SUITE_P(Spots, IsRightTest,
                         ::testing::Values(std::pair{2.0f, true}, std::pair{-2.0f, false},
                                           std::pair{0.0f, false}));

// A ball that hits the keeper leaves with exactly the negative of the velocity it came in with.
TEST_F(GoalKeeperTest, BallHittingItFliesBackTheWayItCame) {
  Keeper();
  const glm::vec3 v(0.6f, 0.4f, 9.0f);
  ck::Rigidbody& ball = ThrowBall("Shot", {0, 1.0f, 6}, v);
  for (int i = 0; i < 60 && ball.velocity().z > 0; ++i) engine.Frame(kFrame);
  EXPECT_NEAR(ball.velocity().x, -v.x, 1e-3f);
  EXPECT_NEAR(ball.velocity().y, -v.y, 1e-3f);
  EXPECT_NEAR(ball.velocity().z, -v.z, 1e-3f);
}

// At a clear the hops stop (the clear stops every tween), the keeper lands on its creation height over
// half a hop with InQuad, hides its celebration and plays its defeat.
TEST_F(GoalKeeperTest, ClearLandsItAndPlaysItsDefeat) {
  GoalKeeper& k = Keeper();
  Kick();
  Run(2.4);
  ASSERT_GT(k.transform().position().y, 0.05f) << "in the air";
  Get<Goal>("Mouth").StageClear();
  Run(0.12);
  EXPECT_GT(k.transform().position().y, 0.0f);
  Run(0.2);
  EXPECT_NEAR(k.transform().position().y, 0.0f, 1e-4f);
  EXPECT_FALSE(k.Cool->gameObject().activeSelf());
  EXPECT_TRUE(k.animator->IsInState("Defeated"));
  Run(1.0);
  EXPECT_NEAR(k.transform().position().y, 0.0f, 1e-4f) << "no hop left";
}

}  // namespace
}  // namespace curvekick::test
