/*
 * Plays rotation, look-at, jump, path, shake and move tweens on real transforms and compares the
 * pose with values worked out by hand. Time moves only when a test calls the fixture's Run, so a
 * test creates its tweens first and then steps them. Where the route matters as well as the end,
 * the test samples the transform after each step and gathers a sum, a maximum or a count from the
 * samples. Linear easing is set where a mid-way value is checked, so that the share of time played
 * equals the share of the change made.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace ck::testing {
namespace {

constexpr float kPi = 3.14159265f;

/// Signed angle in degrees of the transform's turn about z (from its right axis).
float AngleAboutZ(const Transform& t) {
  // atan2 gives an angle within -180..180, so full turns are lost here and a caller that counts
  // them has to add up the differences itself.
  const glm::vec3 r = t.right();
  return std::atan2(r.y, r.x) * 180.0f / kPi;
}

// Returns a distance, not a yes or no; the jump test adds up three of them.
float Near(float a, float b) { return std::abs(a - b); }

TEST_F(TweenTest, RotateThroughEveryAngleTurnsTheWholeWay) {
  Transform& t = NewObject();
  Tweens::Rotate(t, {0, 0, -2385}, 8.0f, RotateMode::FastBeyond360).SetEase(Ease::InOutQuart);
  float turned = 0, previous = AngleAboutZ(t);
  // Two frames more than the 8 s need, so that rounding in the summed frame times cannot leave the
  // tween unfinished.
  for (int i = 0; i < 8 * 60 + 2; ++i) {
    Run(kFrame);
    const float a = AngleAboutZ(t);
    float d = a - previous;
    // Undoes the wrap at half a turn: from -179 to 178 reads as +357 but is really -3. This holds
    // only while a frame turns less than 180 degrees; at its fastest this ease covers about 20.
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    turned += d;
    previous = a;
  }
  // More than 6.6 turns, which a rotation by the shortest way could not reach.
  EXPECT_LT(turned, -6.6f * 360.0f);
  EXPECT_NEAR(turned, -2385.0f, 0.5f);
  EXPECT_NEAR(t.eulerAngles().z, 135.0f, 0.05f);  // -2385 mod 360
}

TEST_F(TweenTest, RotateFastTakesTheShortestWay) {
  Transform& t = NewObject();
  Tweens::Rotate(t, {0, 0, 270}, 1.0f).SetEase(Ease::Linear);
  Run(0.5f, 0.5f);
  // The long way round would stand at +135 here.
  EXPECT_NEAR(AngleAboutZ(t), -45.0f, 0.05f);  // through -90, not +270
  Run(0.5f, 0.5f);
  EXPECT_NEAR(t.eulerAngles().z, 270.0f, 0.05f);
}

TEST_F(TweenTest, RelativeRotationsAccumulate) {
  Transform& t = NewObject();
  for (int i = 0; i < 3; ++i) {
    Tweens::Rotate(t, {0, 0, 10}, 0.1f).SetRelative();
    // Runs past the 0.1 s duration, so each rotation ends before the next captures its start: 0,
    // 10, 20, then 30.
    Run(0.2f);
  }
  EXPECT_NEAR(t.eulerAngles().z, 30.0f, 0.05f);
}

TEST_F(TweenTest, LookAtTurnsForwardTowardsThePoint) {
  Transform& t = NewObject();
  t.SetPosition({1, 0, 1});
  // The point differs from the position only in x, so forward has to end as (1, 0, 0).
  Tweens::LookAt(t, {4, 0, 1}, 0.5f);
  Run(0.5f + kFrame);
  const glm::vec3 f = t.forward();
  EXPECT_NEAR(f.x, 1.0f, 1e-4f);
  EXPECT_NEAR(f.z, 0.0f, 1e-4f);
}

TEST_F(TweenTest, JumpPeaksAtItsPowerAndLandsOnItsEnd) {
  struct Case {
    int jumps;
    bool relative;
    glm::vec3 end, landing;
  };
  const Case cases[] = {
      {1, false, {4, 0, 0}, {4, 0, 0}},
      {2, false, {2, 1, 0}, {2, 1, 0}},
      {1, true, {0, 0, 0}, {1, 1, 1}},  // a hop in place
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jumps);
    Transform& t = NewObject();
    t.SetPosition({1, 1, 1});
    if (!c.relative) t.SetPosition({0, 0, 0});
    const glm::vec3 start = t.position();
    Tweens::Jump(t, c.end, 2.0f, c.jumps, 1.0f).SetEase(Ease::Linear).SetRelative(c.relative);
    float highest = -1;
    int peaks = 0;
    float last = 0;
    bool rising = true;
    for (int i = 0; i < 70; ++i) {
      // 1/64 is exact in binary, so 64 steps add up to exactly 1 s and samples fall on the tops:
      // step 32 for one jump, steps 16 and 48 for two. The last six steps check that the object
      // stays where it landed.
      Run(1.0f / 64);
      const float along = glm::clamp(static_cast<float>(i + 1) / 64.0f, 0.0f, 1.0f);
      // Height is measured from the straight line between start and landing, so a raised landing
      // does not count as jump height. In the second case the line is at 0.25 after step 16, which
      // puts the top at y = 2.25.
      const float above = t.position().y - (start.y + (c.landing.y - start.y) * along);
      highest = std::max(highest, above);
      // A peak is counted once, at the first lower sample after a rise.
      if (rising && above < last) ++peaks;
      rising = above >= last;
      last = above;
    }
    EXPECT_NEAR(highest, 2.0f, 0.01f);
    EXPECT_EQ(peaks, c.jumps);
    EXPECT_NEAR(Near(t.position().x, c.landing.x) + Near(t.position().y, c.landing.y) +
                    Near(t.position().z, c.landing.z),
                0.0f, 1e-4f);
  }
}

TEST_F(TweenTest, ClosedCatmullRomPathPassesItsWaypointsAndReturnsToItsStart) {
  Transform& t = NewObject();
  t.SetPosition({0, 0, 0});
  const std::vector<glm::vec3> points = {{4, 0, 0}, {4, 0, 4}, {0, 1, 4}};
  Tweens::Path(t, points, 2.0f, PathDesc{.type = PathType::CatmullRom, .closed = true, .lookAhead = 0.05f})
      .SetEase(Ease::Linear);
  // Larger than any distance on this path, so the first sample replaces it.
  std::vector<float> closest(points.size(), 1e9f);
  float longestStep = 0;
  glm::vec3 previous = t.position();
  for (int i = 0; i < 240; ++i) {
    Run(2.0f / 240);
    const glm::vec3 p = t.position();
    for (std::size_t k = 0; k < points.size(); ++k)
      closest[k] = std::min(closest[k], glm::length(p - points[k]));
    longestStep = std::max(longestStep, glm::length(p - previous));
    // A positive dot product means the object faces within 90 degrees of the way it just moved.
    // The first step and the last ten are left out.
    if (i > 0 && i < 230) {
      EXPECT_GT(glm::dot(t.forward(), p - previous), 0.0f) << "looks ahead at " << i;
    }
    previous = p;
  }
  // A step is about 0.07 long, so the nearest sample should lie within about half of that from a
  // waypoint on the curve.
  for (float d : closest) EXPECT_LT(d, 0.1f);
  EXPECT_LT(glm::length(t.position()), 1e-4f);  // back at the start
  EXPECT_LT(longestStep, 0.2f);                 // constant speed: ~16.6 / 240 a step, no jumps
}

TEST_F(TweenTest, LinearPathEndsOnTheLastWaypointAndRestartsFromTheStart) {
  Transform& t = NewObject();
  t.SetPosition({1, 0, 0});
  // The first waypoint equals the start position and adds no length, so a lap runs from x = 1 to x
  // = 3.
  Tweens::Path(t, {{1, 0, 0}, {3, 0, 0}}, 1.0f).SetEase(Ease::Linear).SetLoops(-1);
  Run(0.5f, 0.25f);
  EXPECT_NEAR(t.position().x, 2.0f, 1e-4f);
  Run(0.75f, 0.25f);  // a quarter into the second lap
  EXPECT_NEAR(t.position().x, 1.5f, 1e-4f);
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndReturnsToItsStart) {
  auto shake = [&](glm::vec3 start) {
    Transform& t = NewObject();
    t.SetPosition(start);
    Tweens::ShakePosition(t, 0.5f, 0.3f, 10, 90);
    std::vector<glm::vec3> path;
    // 32 frames are about 0.53 s, so the last sample is taken after the 0.5 s shake has ended.
    for (int i = 0; i < 32; ++i) {
      Run(kFrame);
      path.push_back(t.position() - start);
    }
    return path;
  };
  const std::vector<glm::vec3> path = shake({5, 5, 5});
  float largest = 0;
  for (const glm::vec3& d : path) largest = std::max({largest, std::abs(d.x), std::abs(d.y), std::abs(d.z)});
  // Guards against a shake that never moves, which would pass the two checks below.
  EXPECT_GT(largest, 0.05f);
  EXPECT_LE(largest, 0.3f + 1e-4f);
  EXPECT_LT(glm::length(path.back()), 1e-4f);
}

TEST_F(TweenTest, MoveByTweensOnOneTransformAddUp) {
  Transform& t = NewObject();
  Tweens::LocalMoveBy(t, {3, 0, 0}, 1.0f).SetEase(Ease::Linear);
  // Both tweens change the same position. If either wrote an absolute value instead of adding its
  // change, it would wipe out the other's. The yoyo reaches y = 1 at 0.5 s and is back at 0 after
  // 1 s.
  Tweens::LocalMoveBy(t, {0, 1, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Run(0.5f, 0.25f);
  EXPECT_NEAR(t.localPosition().x, 1.5f, 1e-4f);
  EXPECT_NEAR(t.localPosition().y, 1.0f, 1e-4f);
  Run(0.5f, 0.25f);
  EXPECT_NEAR(t.localPosition().x, 3.0f, 1e-4f);
  EXPECT_NEAR(t.localPosition().y, 0.0f, 1e-4f);
}

TEST_F(TweenTest, SingleAxisMovesLeaveTheOtherAxesToOtherTweens) {
  Transform& t = NewObject();
  Tweens::MoveX(t, 2, 1.0f).SetEase(Ease::Linear);
  // Were either tween to write the whole position, it would put the other's axis back to its
  // captured start.
  Tweens::MoveY(t, 4, 1.0f).SetEase(Ease::Linear);
  Run(1.0f + kFrame);
  EXPECT_NEAR(t.position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(t.position().y, 4.0f, 1e-4f);
}

}  // namespace
}  // namespace ck::testing
