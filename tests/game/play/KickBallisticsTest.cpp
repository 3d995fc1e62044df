// The kick's flight formulas on their own: numbers in, numbers out, no engine.
#include "game/play/KickBallistics.h"

#include <gtest/gtest.h>

namespace curvekick {
namespace {

constexpr float kGravity = -9.81f;

// Straight ahead, the markers trace a parabola from a that comes back to a's height on b, highest halfway,
// and the launch velocity flies the ball there.
TEST(KickBallisticsTest, AStraightFlightLandsOnTheEndPointAtTheStartHeight) {
  const glm::vec3 a(0.5f, 0.2f, 0.0f), b(0.5f, 0.2f, 13.0f);
  const auto markers = KickBallistics::Markers(a, b, 20.0f, 0.0f, 0.0f, kGravity, 10);
  ASSERT_EQ(markers.size(), 10u);
  EXPECT_NEAR(markers.back().x, b.x, 1e-5f);
  EXPECT_NEAR(markers.back().y, a.y, 1e-4f);
  EXPECT_NEAR(markers.back().z, b.z, 1e-5f);
  EXPECT_NEAR(markers[4].y - a.y, std::tan(20.0f * KickBallistics::kDegToRad) * 13.0f / 4.0f, 1e-4f);
  for (std::size_t i = 0; i < markers.size(); ++i) EXPECT_NEAR(markers[i].z, 1.3f * (i + 1), 1e-4f);

  const glm::vec3 v = KickBallistics::Velocity(a, b, 20.0f, 0.0f, kGravity);
  const float flight = 2.0f * v.y / -kGravity;  // seconds until it is back at the start height
  EXPECT_NEAR(v.z * flight, 13.0f, 1e-3f);
  EXPECT_NEAR(v.x, 0.0f, 1e-6f);
  EXPECT_NEAR(v.y / v.z, std::tan(20.0f * KickBallistics::kDegToRad), 1e-5f);
}

// A turned aim leans the launch sideways by the turn; a curve bends the markers without moving the launch.
TEST(KickBallisticsTest, TheTurnAimsSidewaysAndTheCurveBendsOnlyTheMarkers) {
  const glm::vec3 a(0.0f), b(0.0f, 0.0f, 12.0f);
  const glm::vec3 v = KickBallistics::Velocity(a, b, 20.0f, 10.0f, kGravity);
  EXPECT_NEAR(v.x / v.z, std::tan(10.0f * KickBallistics::kDegToRad), 1e-5f);
  const auto straight = KickBallistics::Markers(a, b, 20.0f, 0.0f, 0.0f, kGravity, 5);
  const auto bent = KickBallistics::Markers(a, b, 20.0f, 0.0f, -3.0f, kGravity, 5);
  ASSERT_EQ(bent.size(), 5u);
  for (std::size_t i = 0; i < bent.size(); ++i) {
    EXPECT_LT(bent[i].x, straight[i].x);
    EXPECT_FLOAT_EQ(bent[i].y, straight[i].y);
  }
}

// No flight: no markers and a zero kick, never a NaN.
TEST(KickBallisticsTest, DegenerateAimsHaveNoFlight) {
  struct Case {
    glm::vec3 b;
    float elevation;
    int count;
  };
  for (const Case& c : {Case{glm::vec3(0.0f, 3.0f, 0.0f), 20.0f, 10}, Case{glm::vec3(0, 0, 10), 0.0f, 10},
                        Case{glm::vec3(0, 0, 10), 90.0f, 10}, Case{glm::vec3(0, 0, 10), 20.0f, 0}}) {
    EXPECT_TRUE(
        KickBallistics::Markers(glm::vec3(0.0f), c.b, c.elevation, 0.0f, 0.0f, kGravity, c.count).empty());
    if (c.count > 0) {
      EXPECT_FALSE(KickBallistics::HasFlight(glm::vec3(0.0f), c.b, c.elevation, 0.0f, kGravity));
      EXPECT_EQ(KickBallistics::Velocity(glm::vec3(0.0f), c.b, c.elevation, 0.0f, kGravity), glm::vec3(0.0f));
    }
  }
}

}  // namespace
}  // namespace curvekick
