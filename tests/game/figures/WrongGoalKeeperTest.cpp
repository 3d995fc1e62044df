// The wrong keeper: its run and slide, the snatch onto its head with the hop loop, and the knock-away.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/figures/WrongGoalKeeper.h"
#include "tests/game/figures/FiguresFixture.h"

namespace curvekick::test {
namespace {

class WrongGoalKeeperTest : public FiguresFixture {
 protected:
  void SetUp() override {
    FiguresFixture::SetUp();
    // The keeper starts 3 m to the side of the ball, facing it; its flight path is three points.
    Load(R"([{"name": "Ball", "tag": "SoccerBall", "transform": {"position": [0, 0.2, 0]},
              "components": [{"type": "Rigidbody", "mass": 0.45}, {"type": "SphereCollider", "radius": 0.2}]},
             {"name": "Kicker", "tag": "Player", "transform": {"position": [0, 0.5, -6]},
              "components": [{"type": "Rigidbody", "isKinematic": true},
                             {"type": "BoxCollider", "isTrigger": true, "size": [0.6, 1, 0.6]}]},
             {"name": "Flight", "transform": {"position": [2, 3, 4]},
              "children": [{"name": "P1", "transform": {"position": [2, 0, 2]},
                            "children": [{"name": "P2", "transform": {"position": [2, -3, 2]}}]},
                           {"name": "Off", "active": false}]},
             {"prefab": "figures/wrong_keeper", "name": "Keeper",
              "transform": {"position": [3, 0, 0], "rotation": [0, -90, 0]},
              "components": [{"type": "WrongGoalKeeper", "SoccerBallRigid": "Ball", "OrbitParent": "Flight"}]}])");
    keeper = &Get<WrongGoalKeeper>("Keeper");
    ball = &Get<ck::Rigidbody>("Ball");
  }
  /// Moves the kicker's trigger onto the keeper.
  void KickerRunsIn() {
    Object("Kicker").transform().SetPosition(keeper->transform().position() + glm::vec3(0, 0.5f, 0));
    Run(0.05);
  }

  WrongGoalKeeper* keeper = nullptr;
  ck::Rigidbody* ball = nullptr;
};

TEST_F(WrongGoalKeeperTest, PathIsTheActivePointsUnderOrbitParentInPreOrder) {
  ASSERT_EQ(keeper->Path.size(), 3u);
  EXPECT_EQ(keeper->Path[0], glm::vec3(2, 3, 4));
  EXPECT_EQ(keeper->Path[1], glm::vec3(4, 3, 6));
  EXPECT_EQ(keeper->Path[2], glm::vec3(6, 0, 8));
}

// With the ball gone from its spot, the keeper runs to where it was (at its own height) and slides
// SlidingDelay after the start of the run, turning to SlidingRotation.
TEST_F(WrongGoalKeeperTest, RunsToTheBallsSpotAndSlides) {
  Run(0.05);
  EXPECT_TRUE(keeper->animator->GetBool("isRunning"));
  ball->transform().SetPosition({-20, 0.2f, 0});
  Run(0.5);
  EXPECT_NEAR(keeper->transform().position().x, 1.5f, 0.2f);
  EXPECT_NEAR(keeper->transform().position().y, 0.0f, 1e-4f);
  Run(0.65);
  EXPECT_FALSE(keeper->animator->GetBool("isRunning"));
  EXPECT_TRUE(keeper->animator->IsInState("Slide"));
  EXPECT_LT(glm::length(keeper->transform().position()), 0.01f);
  EXPECT_NEAR(keeper->transform().eulerAngles().x, 360.0f - 20.0f, 0.5f);
  EXPECT_FALSE(keeper->isCatched);
}

// Reaching the ball it snatches it onto its head, stops its run and slide and hops through its pattern;
// another ball, or a ball on its body, changes nothing.
TEST_F(WrongGoalKeeperTest, SnatchesTheBallOntoItsHeadAndHops) {
  Run(1.2);
  ASSERT_TRUE(keeper->isCatched);
  EXPECT_TRUE(ball->isKinematic);
  EXPECT_EQ(ball->transform().parent(), keeper->HeadTransform.Get());
  EXPECT_TRUE(keeper->Cool->gameObject().activeSelf());
  EXPECT_TRUE(keeper->jumpSequence.IsActive());
  EXPECT_FALSE(keeper->animator->IsInState("Slide")) << "the slide was stopped with the run";
  const glm::vec3 atCatch = keeper->transform().position();
  EXPECT_GT(atCatch.x, 0.3f) << "stopped where it caught the ball";
  // Eight hops of JumpDuration 0.5 and JumpPower 1 through the pattern, then the loop starts over from
  // where it began.
  const glm::vec3 loopStart = keeper->transform().position();
  float highest = 0;
  for (int i = 0; i < 240; ++i) {
    engine.Frame(kFrame);
    highest = std::max(highest, keeper->transform().position().y);
  }
  EXPECT_LT(glm::distance(keeper->transform().position(), loopStart), 0.02f);
  EXPECT_NEAR(highest, 1.0f, 0.05f);

  ck::Rigidbody& other =
      ThrowBall("Other", keeper->transform().position() + glm::vec3(-1.5f, 0.6f, 0), {8, 0, 0});
  Run(0.4);
  EXPECT_FALSE(other.isKinematic);
  EXPECT_EQ(ball->transform().parent(), keeper->HeadTransform.Get());
  EXPECT_TRUE(keeper->handrigidbody->isKinematic) << "a ball never knocks it over";
  EXPECT_TRUE(keeper->isAlive);
}

// The kicker running into it knocks it over: the ball is let go off its head, the hops stop and the
// keeper is flung along its path over KickDuration, for good. The flight does not carry the ball: it stays
// on the ground where the flight comes down to it.
TEST_F(WrongGoalKeeperTest, KickerKnocksItAwayAlongItsPath) {
  Run(1.2);
  ASSERT_TRUE(keeper->isCatched);
  KickerRunsIn();
  EXPECT_FALSE(keeper->isAlive);
  EXPECT_FALSE(keeper->isCatched);
  EXPECT_FALSE(keeper->handrigidbody->isKinematic);
  EXPECT_FALSE(keeper->boxCollider->enabled());
  EXPECT_FALSE(ball->isKinematic);
  EXPECT_EQ(ball->transform().parent(), nullptr) << "back where it was before the catch";
  EXPECT_FALSE(keeper->Cool->gameObject().activeSelf());
  EXPECT_FALSE(keeper->jumpSequence.IsActive());
  float lowest = ball->transform().position().y;
  for (int i = 0; i < 60; ++i) {
    engine.Frame(kFrame);
    lowest = std::min(lowest, ball->transform().position().y);
  }
  EXPECT_LT(glm::distance(keeper->transform().position(), keeper->Path.back()), 0.01f);
  Run(1.0);
  EXPECT_GT(std::min(lowest, ball->transform().position().y), 0.15f) << "the ball went through the ground";

  // Knocked away before holding a ball: it never catches afterwards.
  ball->isKinematic = false;
  ball->transform().SetParent(nullptr, true);
  ball->transform().SetPosition(keeper->transform().position() + glm::vec3(0, 0.6f, 0));
  Run(0.1);
  EXPECT_FALSE(keeper->isCatched);
}

}  // namespace
}  // namespace curvekick::test
