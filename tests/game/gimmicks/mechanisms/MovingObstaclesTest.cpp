#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "MechanismFixture.h"
#include "engine/core/Time.h"

namespace curvekick::test {
namespace {

class MovingObstaclesTest : public MechanismFixture {
 protected:
  void SetUp() override {
    MechanismFixture::SetUp();
    Load("obstacles");
  }
  /// Lets frames pass until `seconds` since the scene was built.
  void RunTo(double seconds) {
    while (elapsed_ + kFrame / 2 < seconds) {
      engine.Frame(kFrame);
      elapsed_ += kFrame;
    }
  }
  /// Degrees between the object's yaw and `yaw`, either way round.
  float YawGap(const std::string& path, float yaw) {
    const float d = std::fmod(std::abs(Object(path).transform().eulerAngles().y - yaw), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
  }
  glm::vec3 At(const std::string& path) { return Object(path).transform().position(); }

  double elapsed_ = 0;
};

// Walk 0.5 s, turn 1 s, walk back 0.5 s, turn 1 s: 3 s a round. Walking out along +x (or with no x
// at all) it faces 180 first, then 0; walking out along -x the other way round.
TEST_F(MovingObstaclesTest, WalkersTurnAboutAtEachEnd) {
  struct Case {
    const char* walker;
    glm::vec3 start, out;
    float firstYaw, secondYaw;
  } cases[] = {{"WalkRight", {0, 0, 0}, {4, 0, 0}, 180, 0},
               {"WalkLeft", {0, 0, 5}, {-4, 0, 0}, 0, 180},
               {"WalkUp", {0, 0, 10}, {0, 4, 0}, 180, 0}};
  RunTo(0.5);
  for (const Case& c : cases) EXPECT_NEAR(glm::distance(At(c.walker), c.start + c.out), 0, 0.15f) << c.walker;
  RunTo(1.55);
  for (const Case& c : cases) EXPECT_LT(YawGap(c.walker, c.firstYaw), 1.0f) << c.walker;
  RunTo(2.05);
  for (const Case& c : cases) EXPECT_NEAR(glm::distance(At(c.walker), c.start), 0, 0.15f) << c.walker;
  RunTo(2.99);  // the second turn all but done
  for (const Case& c : cases) EXPECT_LT(YawGap(c.walker, c.secondYaw), 3.5f) << c.walker;
  RunTo(3.5);  // the next round walks out again
  for (const Case& c : cases) EXPECT_NEAR(glm::distance(At(c.walker), c.start + c.out), 0, 0.15f) << c.walker;
}

// A loop rewinds its turns, so each walker starts facing the way its loop ends: the next loop walks out
// with no snap of the facing, whichever way the walk goes.
TEST_F(MovingObstaclesTest, WalkersKeepTheirFacingFromOneLoopToTheNext) {
  const struct {
    const char* walker;
    float yaw;  // the facing at the end of each loop and while walking out
  } cases[] = {{"WalkRight", 0}, {"WalkLeft", 180}, {"WalkUp", 0}};
  for (const double at : {0.25, 3.05, 3.4, 6.25}) {
    RunTo(at);
    for (const auto& c : cases) EXPECT_LT(YawGap(c.walker, c.yaw), 1.0f) << c.walker << " at " << at << " s";
  }
}

// R = 1, S = 2: up 1 in 0.5 s, down 2 in 1 s, up 1 in 0.5 s; a period of 2 s.
TEST_F(MovingObstaclesTest, PlatformBobsAboutItsStartHeight) {
  const double at[] = {0.5, 1.5, 2.0, 2.5, 3.5, 4.0};
  const float y[] = {4, 2, 3, 4, 2, 3};
  for (int k = 0; k < 6; ++k) {
    RunTo(at[k]);
    EXPECT_NEAR(At("Platform").y, y[k], 0.02f) << "at " << at[k];
  }
}

TEST_F(MovingObstaclesTest, BalloonSwellsAndRisesOnceOverItsDuration) {
  RunTo(15.0);
  EXPECT_NEAR(Object("Balloon").transform().localScale().x, 4.0f, 0.02f);
  EXPECT_NEAR(At("Balloon").y, 4.0f, 0.02f);
  RunTo(31.0);
  EXPECT_NEAR(Object("Balloon").transform().localScale().x, 7.0f, 1e-3f);
  EXPECT_NEAR(Object("Balloon").transform().localScale().z, 7.0f, 1e-3f);
  EXPECT_NEAR(At("Balloon").y, 7.0f, 1e-3f) << "6 higher, and no further";
}

// The goal starts inside the tackler's trigger: a tackle, then a shove of +MoveAmount (isLeft) 0.8 s
// of real time later, at half the game's speed too. Bringing the goal back in gives a second shove.
TEST_F(MovingObstaclesTest, EachEntryOfTheGoalGivesOneShoveAfterPointEightRealSeconds) {
  ck::Time::SetTimeScale(0.5f);
  RunTo(0.75);
  EXPECT_FLOAT_EQ(At("SlideGoal").x, 30.0f);
  RunTo(1.4);  // 0.8 s real plus the shove's 0.25 s of game time (0.5 s real)
  EXPECT_NEAR(At("SlideGoal").x, 32.0f, 1e-3f);
  Object("SlideGoal").transform().SetPosition({30, 0, 0});  // back into the trigger
  const double back = elapsed_;
  RunTo(back + 0.75);
  EXPECT_FLOAT_EQ(At("SlideGoal").x, 30.0f);
  RunTo(back + 1.4);
  EXPECT_NEAR(At("SlideGoal").x, 32.0f, 1e-3f);
}

// Defaults: each pusher steps 2 in over 0.25 s while the goal narrows to 0.3, then all spring back.
TEST_F(MovingObstaclesTest, PushersSqueezeTheGoalWithAPeriodOfHalfASecond) {
  for (double base : {0.0, 0.5}) {
    RunTo(base + 0.25);
    EXPECT_NEAR(At("PusherL").x, 39.0f, 0.02f);
    EXPECT_NEAR(At("PusherR").x, 41.0f, 0.02f);
    EXPECT_NEAR(Object("SqueezeGoal").transform().localScale().x, 0.3f, 0.01f);
    RunTo(base + 0.5);
    EXPECT_NEAR(At("PusherL").x, 37.0f, 0.02f);
    EXPECT_NEAR(At("PusherR").x, 43.0f, 0.02f);
    EXPECT_NEAR(Object("SqueezeGoal").transform().localScale().x, 1.0f, 0.01f);
  }
}

}  // namespace
}  // namespace curvekick::test
