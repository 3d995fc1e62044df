#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "MechanismFixture.h"
#include "game/gimmicks/mechanisms/RawMovingObjectsManager.h"

namespace curvekick::test {
namespace {

class PathMoversTest : public MechanismFixture {
 protected:
  void SetUp() override {
    MechanismFixture::SetUp();
    Load("path_movers");
  }
};

TEST_F(PathMoversTest, RowIsClosedUpAlongXKeepingHeightAndDepth) {
  // Before anything moves: 0, 5, 9 become 0, 1, 2 from the first object, each with its own y and z.
  EXPECT_EQ(Object("N0").transform().position(), glm::vec3(0, 0, 10));
  EXPECT_EQ(Object("N1").transform().position(), glm::vec3(1, 0.5f, 3));
  EXPECT_EQ(Object("N2").transform().position(), glm::vec3(2, 1.5f, -2));
  const RawMovingObjectsManager& row = Get<RawMovingObjectsManager>("Row");
  EXPECT_EQ(row.StartPosition, glm::vec3(0, 0, 10));
  EXPECT_EQ(row.Paths.size(), 3u);
}

// The movers reach the first point RawIntervalDistance / Speed = 0.5 s apart, then lap in
// |BC| + |CD| = 7 s whatever the speed, each facing the way it goes.
TEST_F(PathMoversTest, ArrivalSpacingLapTimeAndFacing) {
  std::vector<double> arrivals(3, -1.0);
  std::vector<double> laps(3, -1.0);
  std::vector<bool> away(3, false);
  std::vector<float> facing;  // forward . travel for M0 while it laps
  glm::vec3 last = Object("M0").transform().position();
  for (int k = 1; k <= 60 * 10; ++k) {
    engine.Frame(kFrame);
    const double t = k * kFrame;
    for (int m = 0; m < 3; ++m) {
      const glm::vec3 p = Object(std::string("M").append(std::to_string(m))).transform().position();
      const float d = glm::distance(p, glm::vec3(0, 0, 10));
      if (arrivals[m] < 0 && d < 0.02f) arrivals[m] = t;
      if (arrivals[m] >= 0 && d > 1.0f) away[m] = true;
      if (away[m] && laps[m] < 0 && d < 0.05f) laps[m] = t - arrivals[m];
    }
    const ck::Transform& m0 = Object("M0").transform();
    if (arrivals[0] >= 0 && t > arrivals[0] + 0.2 && t < arrivals[0] + 6.5 &&
        glm::distance(m0.position(), last) > 1e-4f)
      facing.push_back(glm::dot(m0.forward(), glm::normalize(m0.position() - last)));
    last = m0.position();
  }
  EXPECT_NEAR(arrivals[0], 0.5, 0.05);
  EXPECT_NEAR(arrivals[1] - arrivals[0], 0.5, 0.05);
  EXPECT_NEAR(arrivals[2] - arrivals[1], 0.5, 0.05);
  for (int m = 0; m < 3; ++m) EXPECT_NEAR(laps[m], 7.0, 0.1) << "mover " << m;
  ASSERT_FALSE(facing.empty());
  for (float f : facing) EXPECT_GT(f, 0.8f);
}

TEST_F(PathMoversTest, AMoverOnTheFirstPointLapsAtOnce) {
  Run(0.5);
  EXPECT_GT(glm::distance(Object("N0").transform().position(), glm::vec3(0, 0, 10)), 0.2f);
}

}  // namespace
}  // namespace curvekick::test
