#include <vector>

#include <gtest/gtest.h>

#include "MechanismFixture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/gimmicks/mechanisms/WindManager.h"

namespace curvekick::test {
namespace {

class WindTest : public MechanismFixture {
 protected:
  void SetUp() override {
    MechanismFixture::SetUp();
    Load("wind");
    wind = &Get<WindManager>("Wind");
  }
  std::vector<ck::Transform*> Streaks() {
    std::vector<ck::Transform*> out;
    for (ck::Transform* t : Object("Wind").transform().children())
      if (t->gameObject().name() != "End") out.push_back(t);
    return out;
  }

  WindManager* wind = nullptr;
};

// A source anchor below zero: the streaks fly at the mirrored height, on the one path the zero
// randomness leaves, from the manager towards its end anchor, trails on.
TEST_F(WindTest, StreaksFlyAtTheMirroredHeightFromTheManagerToItsEnd) {
  ASSERT_EQ(Streaks().size(), 3u);
  EXPECT_EQ(wind->ChildTransforms.size(), 5u) << "manager, end and three streaks";
  EXPECT_EQ(wind->trailRenderers.size(), 3u);
  Run(1.5);  // every streak has been launched by now (three waits of at most 0.3 s)
  for (ck::Transform* s : Streaks()) {
    const glm::vec3 p = s->position();
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    EXPECT_GT(p.x, 0.0f);
    EXPECT_LT(p.x, 6.0f);
    EXPECT_TRUE(s->GetComponent<ck::TrailRenderer>()->enabled());
  }
  // A flight lasts 6 s at speed 1 and starts over: after the next 6 s each streak is where it was.
  std::vector<float> xs;
  for (ck::Transform* s : Streaks()) xs.push_back(s->position().x);
  Run(6.0);
  for (std::size_t k = 0; k < xs.size(); ++k) EXPECT_NEAR(Streaks()[k]->position().x, xs[k], 0.05f);
}

// Each direction change stops every streak at once and relaunches them; a relaunch still under way is
// abandoned by the next change, so only the last direction's streaks fly.
TEST_F(WindTest, ASecondDirectionChangeAbandonsTheFirstRelaunch) {
  Run(1.0);
  wind->isinverse(true);
  for (ck::Transform* s : Streaks()) {
    EXPECT_FALSE(s->GetComponent<ck::TrailRenderer>()->enabled()) << "trails go out at once";
    EXPECT_EQ(ck::Tweens::Kill(*s), 0) << "flights are stopped at once";
  }
  Run(0.1);  // the inverse relaunch has placed its first streak at the end anchor
  wind->isinverse(false);
  Run(1.2);
  // Every streak now flies from the manager (x = 0) towards x = 6: moving right, still near the start.
  std::vector<float> xs;
  for (ck::Transform* s : Streaks()) xs.push_back(s->position().x);
  Run(0.2);
  for (std::size_t k = 0; k < xs.size(); ++k) {
    EXPECT_GT(Streaks()[k]->position().x, xs[k]) << "streak " << k << " flies towards the end";
    EXPECT_LT(Streaks()[k]->position().x, 1.6f) << "streak " << k;
  }
}

TEST_F(WindTest, NoStreaksMeansNothingToRelaunch) {
  WindManager& calm = Get<WindManager>("Calm");
  EXPECT_EQ(calm.ChildTransforms.size(), 2u);
  calm.isinverse(true);
  Run(0.5);
  EXPECT_EQ(Object("Calm").transform().childCount(), 1);
}

}  // namespace
}  // namespace curvekick::test
