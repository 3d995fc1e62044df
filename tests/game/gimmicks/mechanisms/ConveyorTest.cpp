#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "MechanismFixture.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "game/gimmicks/mechanisms/Conveyor.h"
#include "game/gimmicks/mechanisms/WindManager.h"

namespace curvekick::test {
namespace {

class ConveyorTest : public MechanismFixture {
 protected:
  void SetUp() override {
    MechanismFixture::SetUp();
    Load("conveyor");
    belt = &Get<Conveyor>("Belt");
    crate = &Object("Crate").transform();
  }
  /// Follows the crate frame by frame for `seconds`; returns its positions.
  std::vector<glm::vec3> Track(double seconds) {
    std::vector<glm::vec3> path;
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) {
      engine.Frame(kFrame);
      path.push_back(crate->position());
    }
    return path;
  }

  Conveyor* belt = nullptr;
  ck::Transform* crate = nullptr;
};

TEST_F(ConveyorTest, CarriesAlongItsAxisAndLeavesBodilessObjectsAlone) {
  Run(0.5);  // settle on the belt
  const glm::vec3 before = crate->position();
  Run(1.0);
  EXPECT_NEAR(crate->position().x - before.x, 2.0f, 0.1f) << "ScrollSpeed world units per second";
  EXPECT_NEAR(crate->position().z, before.z, 1e-3f);
  EXPECT_FLOAT_EQ(Object("Bare").transform().position().x, -2.0f);
  EXPECT_FLOAT_EQ(belt->CenterPositionX, 0.0f);
}

// Restarts happen only strictly inside EndDitance of the camera's x; the restart decides where the
// crate stands (this step's move starts from there), and it keeps its z.
TEST_F(ConveyorTest, RestartsStrictlyInsideTheEndDistanceKeepingZ) {
  const std::vector<glm::vec3> path = Track(4.0);
  int restarts = 0;
  for (std::size_t k = 1; k < path.size(); ++k) {
    EXPECT_LE(path[k].x, -1.0f + 0.05f) << "frame " << k << ": never carried into the end zone";
    if (path[k].x < path[k - 1].x - 1.0f) {
      ++restarts;
      EXPECT_NEAR(path[k].x, -7.0f, 1e-3f) << "lands on the restart point";
      EXPECT_NEAR(path[k].z, 0.75f, 1e-3f) << "the restart point's z is ignored";
      ASSERT_LT(k + 6, path.size());
      EXPECT_GT(path[k + 6].x, -7.0f + 0.05f) << "carried on from there";
      EXPECT_LT(path[k + 6].x, -7.0f + 0.25f) << "never back where it was";
    }
  }
  EXPECT_EQ(restarts, 1);
}

TEST_F(ConveyorTest, AnEndDistanceOfZeroOrLessNeverRestarts) {
  for (float end : {0.0f, -1.0f}) {
    belt->EndDitance = end;
    crate->SetPosition({-1.5f, 0.45f, 0.75f});
    const std::vector<glm::vec3> path = Track(0.8);
    for (std::size_t k = 1; k < path.size(); ++k) EXPECT_GE(path[k].x, path[k - 1].x - 1e-3f) << end;
    EXPECT_GT(path.back().x, 0.0f) << "carried across the camera's x with EndDitance " << end;
  }
}

// A direction change, even to the same direction, rebuilds the scroll from where the texture stands
// and relaunches the wind, turned against the belt's direction.
TEST_F(ConveyorTest, StartConveyorRebuildsTheScrollFromWhereItStands) {
  Run(0.3);
  const glm::vec2 at = belt->material->mainTextureOffset();
  EXPECT_NEAR(at.x, at.y, 1e-5f);
  EXPECT_GT(at.x, 0.0f);
  const ck::Tween first = belt->tween;
  belt->StartConveyor(true);
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(Get<WindManager>("Wind").isInverse);
  Run(0.1);
  const float a = belt->material->mainTextureOffset().x;
  EXPECT_GT(a, at.x);
  EXPECT_LT(a, at.x + 0.25f) << "continues from the offset it had";

  belt->StartConveyor(false);
  EXPECT_TRUE(Get<WindManager>("Wind").isInverse);
  const float x = crate->position().x;
  Run(0.5);
  EXPECT_LT(belt->material->mainTextureOffset().x, a);
  EXPECT_NEAR(crate->position().x - x, -1.0f, 0.1f);
}

TEST_F(ConveyorTest, StopsCarryingForGoodOnceEveryTweenIsKilled) {
  Run(0.5);
  ck::Tweens::KillAll();
  EXPECT_FALSE(belt->isActive);
  Run(0.05);  // the move asked for in the last step still lands
  const float x = crate->position().x;
  const glm::vec2 offset = belt->material->mainTextureOffset();
  Run(1.0);
  EXPECT_NEAR(crate->position().x, x, 1e-3f);
  EXPECT_EQ(belt->material->mainTextureOffset(), offset);
}

}  // namespace
}  // namespace curvekick::test
