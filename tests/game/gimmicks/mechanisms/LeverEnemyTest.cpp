#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "MechanismFixture.h"
#include "engine/core/Time.h"
#include "game/gimmicks/mechanisms/Conveyor.h"
#include "game/gimmicks/mechanisms/LeverEnemy.h"

namespace curvekick::test {
namespace {

class LeverTest : public MechanismFixture {
 protected:
  void SetUp() override {
    MechanismFixture::SetUp();
    Load("lever");
  }
  struct Turn {
    double t;  // seconds after the scene was built
    bool right;
  };
  /// Every direction the lever gives the belt over `seconds` (each StartConveyor call rebuilds the
  /// belt's scroll tween, so a new tween marks a call).
  std::vector<Turn> Turns(double seconds) {
    Conveyor& belt = Get<Conveyor>("Belt");
    std::vector<Turn> turns;
    ck::Tween last = belt.tween;
    const double start = ck::Time::Now();
    for (int k = 0, n = static_cast<int>(seconds * 60 + 0.5); k < n; ++k) {
      engine.Frame(kFrame);
      if (!(belt.tween == last)) {
        turns.push_back({ck::Time::Now() - start, belt.isRight});
        last = belt.tween;
      }
    }
    return turns;
  }
};

// Move D = 1 s. Each wait takes the entry at the index reached when it begins: 0 and 1 in the first
// repetition, then 3 and 4, which a pattern of three entries maps to 0 and 1 again: the waits are
// 0.4 and 1.5 in every repetition. Pull ends at D (left), push at 3D + 0.4 (right), pull back at
// 3D + 1.9 (left, where the next repetition begins), whose pull ends a D later (left again).
TEST_F(LeverTest, TimelineFollowsTheIndexEachWaitBeginsWith) {
  const std::vector<Turn> turns = Turns(10.0);
  // The belt's own start (before the first frame) comes first.
  const std::vector<Turn> expected = {{0.0, true},  {1.0, false}, {3.4, true}, {4.9, false},
                                      {5.9, false}, {8.3, true},  {9.8, false}};
  ASSERT_EQ(turns.size(), expected.size());
  for (std::size_t k = 0; k < turns.size(); ++k) {
    EXPECT_NEAR(turns[k].t, expected[k].t, 0.05) << "turn " << k;
    EXPECT_EQ(turns[k].right, expected[k].right) << "turn " << k;
  }
  EXPECT_EQ(Get<LeverEnemy>("Worker").i, 0) << "six moves over a pattern of three";
}

// The figure travels start -> start - X -> start + X -> start with X = 2 tan 30 while the lever tilts to
// +30, -30 and back to +30 degrees about z; the second repetition reaches the same places (no drift).
TEST_F(LeverTest, FigureAndLeverPositionsThroughOneRepetition) {
  LeverEnemy& lever = Get<LeverEnemy>("Worker");
  const float X = 2.0f * std::tan(30.0f * 3.1415927f / 180.0f);
  EXPECT_NEAR(lever.MoveAmountX, X, 1e-5f);
  EXPECT_FLOAT_EQ(lever.MoveDuration, 1.0f);
  ck::Transform& worker = Object("Worker").transform();
  ck::Transform& stick = Object("Lever").transform();
  auto tilt = [&] {
    const float z = stick.eulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  };
  struct Sample {
    double at;  // seconds from the start
    float x, z;
  } samples[] = {
      {1.2, 4 - X, 30}, {3.6, 4 + X, -30}, {4.4, 4 + X / 2, 0}, {6.2, 4 - X, 30}, {8.6, 4 + X, -30}};
  double now = 0;
  for (const Sample& s : samples) {
    Run(s.at - now);
    now = s.at;
    EXPECT_NEAR(worker.position().x, s.x, 0.06f) << "at " << s.at;
    EXPECT_NEAR(tilt(), s.z, 1.0f) << "at " << s.at;
  }
}

}  // namespace
}  // namespace curvekick::test
