#include <vector>

#include <gtest/gtest.h>

#include "MechanismFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/gimmicks/mechanisms/Conveyor.h"
#include "game/gimmicks/mechanisms/SwitchEnemy.h"
#include "game/play/Goal.h"

namespace curvekick::test {
namespace {

class SwitchTest : public MechanismFixture {
 protected:
  void SetUp() override {
    MechanismFixture::SetUp();
    Load("switch");
    figure = &Get<SwitchEnemy>("Figure");
    hand = &Get<ck::Rigidbody>("Figure/Hand");
  }
  struct Turn {
    double t;
    bool right;
  };
  /// Every direction the figure gives the belt over `seconds`, after the belt's own start.
  std::vector<Turn> Turns(double seconds) {
    Conveyor& belt = Get<Conveyor>("Belt");
    engine.Frame(kFrame);  // the belt's own start
    std::vector<Turn> turns;
    ck::Tween last = belt.tween;
    for (int k = 2, n = static_cast<int>(seconds * 60 + 0.5); k <= n; ++k) {
      engine.Frame(kFrame);
      if (!(belt.tween == last)) {
        turns.push_back({k * kFrame, belt.isRight});
        last = belt.tween;
      }
    }
    return turns;
  }

  SwitchEnemy* figure = nullptr;
  ck::Rigidbody* hand = nullptr;
};

// Turn 0.2 + hop 0.4 = 0.6 s a move. The first hop goes right; until it lands the belt keeps its own
// direction (left). The waits follow the pattern entry by entry across the sides: a after landing on
// the right, b on the left, c on the right, a on the left, b on the right.
TEST_F(SwitchTest, WaitsFollowThePatternAlternatingSides) {
  const std::vector<Turn> turns = Turns(9.0);
  const std::vector<Turn> expected = {{0.6, true},  {1.7, false}, {3.3, true},
                                      {5.4, false}, {6.5, true},  {8.1, false}};
  ASSERT_EQ(turns.size(), expected.size());
  for (std::size_t k = 0; k < turns.size(); ++k) {
    EXPECT_NEAR(turns[k].t, expected[k].t, 0.05) << "turn " << k;
    EXPECT_EQ(turns[k].right, expected[k].right) << "turn " << k;
  }
}

TEST_F(SwitchTest, HopsBetweenTheSwitchesPressingEachOnLanding) {
  Run(0.1);
  EXPECT_NEAR(Object("SwitchL").transform().position().y, 0.1f, 1e-4f) << "standing on the left: pressed";
  Run(0.6);  // landed on the right
  EXPECT_NEAR(Object("Figure").transform().position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(Object("SwitchL").transform().position().y, 0.2f, 1e-4f) << "raised as the hop began";
  EXPECT_NEAR(Object("SwitchR").transform().position().y, 0.1f, 1e-3f);
  EXPECT_NEAR(Object("Figure").transform().eulerAngles().y, 100.0f, 0.5f);
}

// A ball in the sensor stops the hopping at once and throws the hand twice (the reaction and the
// sequence's kill reaction); the switch already rising finishes its move.
TEST_F(SwitchTest, ABallInTheSensorMakesItGoLimpForGood) {
  Run(0.3);  // mid-hop: the left switch is rising
  const glm::vec3 at = Object("Figure").transform().position();
  Object("Ball").transform().SetPosition(at + glm::vec3(0, 0.9f, 0));
  Run(0.05);
  EXPECT_FALSE(figure->sequence.IsActive());
  EXPECT_FALSE(hand->isKinematic);
  EXPECT_GT(hand->velocity().y, 30.0f) << "two impulses of 20 on a hand of mass 1";
  const glm::vec3 stopped = Object("Figure").transform().position();
  Run(1.0);
  EXPECT_NEAR(glm::distance(Object("Figure").transform().position(), stopped), 0.0f, 1e-4f);
  EXPECT_NEAR(Object("SwitchL").transform().position().y, 0.2f, 1e-4f);
}

// A loss or a reload kills every tween: the sequence's kill reaction makes the figure go limp.
TEST_F(SwitchTest, KillingEveryTweenMakesItGoLimp) {
  Run(0.3);
  ck::Tweens::KillAll();
  EXPECT_FALSE(hand->isKinematic);
  EXPECT_FALSE(figure->sequence.IsActive());
}

// A clear kills every tween, then raises onClear: the figure drops back to its own height, limp.
TEST_F(SwitchTest, AClearDropsItBackToItsHeightLimp) {
  Run(0.45);  // in the air
  ASSERT_GT(Object("Figure").transform().position().y, 0.3f);
  Get<Goal>("Goal").StageClear();
  EXPECT_FALSE(hand->isKinematic);
  EXPECT_FALSE(figure->sequence.IsActive());
  Run(0.3);
  EXPECT_NEAR(Object("Figure").transform().position().y, 0.2f, 1e-3f);
}

}  // namespace
}  // namespace curvekick::test
