/*
 * Checks when a ball counts as ready, how long its curve acts, what a goal does to the stage and
 * which balls a kick takes. Balls are put in place by hand, and a Run follows before the effect is
 * read, so that the engine has stepped. The goal cases share Variables::screenState, which a clear
 * moves from Game to Clear and which blocks any later clear.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "game/play/Goal.h"
#include "tests/support/PlayFixture.h"

namespace curvekick::test {
namespace {

class BallTest : public PlayFixture {};

// The limit is a distance of 0.5 in the x-z plane, itself included. The diagonal case shows that
// the axes are combined: 0.36 on both gives about 0.509, just outside.
TEST_F(BallTest, ReadyRangeIsHorizontalAndOneWay) {
  struct Case {
    glm::vec3 offset;
    bool ready;
  } cases[] = {
      {{0.5f, 0, 0}, true}, {{0.51f, 0, 0}, false}, {{0, 0, -0.5f}, true}, {{0.36f, 0, 0.36f}, false}};
  for (const Case& c : cases) {
    ck::GameObject& o =
        ck::Instantiate(kick->SoccerBallTemplate, glm::vec3(5, 0.2f, 5), glm::quat(1, 0, 0, 0));
    auto* b = o.GetComponent<SoccerBall>();
    // Kinematic, so gravity cannot shift the ball and only the offset set below moves it.
    b->rigidbody()->isKinematic = true;
    Run(0.05);
    o.transform().SetPosition(o.transform().position() + c.offset);
    Run(0.05);
    EXPECT_EQ(b->isReady(), c.ready) << c.offset.x << "," << c.offset.z;
    o.transform().SetPosition({5, 0.2f, 5});  // back on the spot: a lost ready never returns
    Run(0.05);
    EXPECT_EQ(b->isReady(), c.ready);
  }
  // Lifted straight up and set down again (falls under gravity onto its spot).
  ball->transform().SetPosition({0, 3, 0});
  // A fall of about 2.8 takes roughly 0.76 s, so the ball has landed well within this time.
  Run(1.5);
  EXPECT_TRUE(ball->isReady());
  EXPECT_LT(ball->transform().position().y, 0.3f);
}

TEST_F(BallTest, CurveActsUntilTheFirstNewContactAndNeverAgain) {
  Run(0.2);  // settle on the ground first: resting contact is not a new one
  ball->rigidbody()->AddForce({0, 4, 8}, ck::ForceMode::VelocityChange);
  ball->StartCurve({-10, 0, 0});
  // Thrown up at 4 m/s, the ball stays in the air for about 0.8 s, so it is still flying here.
  Run(0.3);
  EXPECT_TRUE(ball->isCurving());
  EXPECT_LT(ball->rigidbody()->velocity().x, -2.0f);  // about -10 m/s^2 for 0.3 s
  Run(1.0);                                           // it has landed by now
  EXPECT_FALSE(ball->isCurving());
  const float vx = ball->rigidbody()->velocity().x;
  Run(0.5);
  EXPECT_FALSE(ball->isCurving());
  EXPECT_GT(ball->rigidbody()->velocity().x, vx - 0.5f) << "no sideways push after the bounce";
}

class GoalTest : public PlayFixture {
 protected:
  Goal* goal() { return engine.world().FindObjectOfType<Goal>(); }
};

TEST_F(GoalTest, BallInTheMouthClearsOnceAndOnlyFromGame) {
  int clears = 0;
  goal()->onClear += [&] { ++clears; };
  ball->transform().SetPosition({0, 1, 12.6f});
  Run(0.1);
  EXPECT_EQ(Variables::screenState, ScreenState::Clear);
  EXPECT_EQ(clears, 1);
  goal()->StageClear();  // a second ball after the clear
  EXPECT_EQ(clears, 1);

  Variables::screenState = ScreenState::Failed;  // after a loss
  goal()->StageClear();
  EXPECT_EQ(Variables::screenState, ScreenState::Failed);
  EXPECT_EQ(clears, 1);
}

TEST_F(GoalTest, OtherTagsAndASpoiledGoalChangeNothing) {
  ball->gameObject().SetTag("Untagged");
  ball->transform().SetPosition({0, 1, 12.6f});
  Run(0.1);
  EXPECT_EQ(Variables::screenState, ScreenState::Game);

  ball->gameObject().SetTag("SoccerBall");
  // No frame runs between restoring the tag and this call, so the goal never meets a tagged ball
  // while it can still score.
  goal()->SetIsGoalable(false);
  ball->transform().SetPosition({0, 1, 12.0f});
  Run(0.1);
  EXPECT_EQ(Variables::screenState, ScreenState::Game);
}

TEST_F(GoalTest, TweensStartedByClearHandlersSurviveTheClear) {
  ck::GameObject& a = engine.world().CreateObject("a");
  ck::GameObject& b = engine.world().CreateObject("b");
  ck::Tween before = ck::Tweens::Move(a.transform(), {5, 0, 0}, 1.0f);
  ck::Tween during;
  goal()->onClear += [&] { during = ck::Tweens::Move(b.transform(), {5, 0, 0}, 1.0f); };
  Run(0.1);
  goal()->StageClear();
  // Longer than the 1 s tweens: a surviving one ends exactly on 5, while the earlier one was
  // stopped about 0.1 s in.
  Run(1.2);
  EXPECT_FALSE(before.IsActive());
  EXPECT_LT(a.transform().position().x, 5.0f);
  EXPECT_FLOAT_EQ(b.transform().position().x, 5.0f);
}

TEST_F(PlayFixture, KickTriggerLaunchesEveryBallEntryWithinTheWindow) {
  int kicks = 0, keeper = 0;
  player->onKickColliderEnter += [&] { ++keeper; };  // a keeper's listener: kicks do not replace it
  player->StartKick([&] { kicks += 100; }, nullptr);
  player->StartKick([&] { kicks += 10; }, nullptr);  // replaces the first kick's callback
  ball->rigidbody()->isKinematic = true;
  for (int entry = 0; entry < 2; ++entry) {
    ball->transform().SetPosition(player->transform().position());
    Run(0.1);
    ball->transform().SetPosition({0, 0.2f, 0});
    Run(0.1);
  }
  // Two entries at 10 each; a surviving first callback would have added 100 per entry.
  EXPECT_EQ(kicks, 20);
  EXPECT_EQ(keeper, 2);
  Run(2.0);  // the window has closed and the kicker walks back
  EXPECT_FALSE(player->isWaitingForBall);
  ball->transform().SetPosition(player->transform().position());
  Run(0.1);
  EXPECT_EQ(kicks, 20);
}

}  // namespace
}  // namespace curvekick::test
