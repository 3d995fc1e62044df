// The flyable figure meeting cars and barriers, on a one-bone figure whose hand body flies free.
#include "engine/physics/BoxCollider.h"
#include "game/figures/FlyableEnemy.h"
#include "tests/game/figures/FiguresFixture.h"

namespace curvekick::test {
namespace {

class FlyableTest : public FiguresFixture {
 protected:
  void SetUp() override {
    FiguresFixture::SetUp();
    // Power 10 and VerticalPower 2 keep the numbers apart; the hand body weighs 1 kg.
    Load(R"([{"name": "Fly", "transform": {"position": [0, 0, 5]},
              "components": [{"type": "FlyableEnemy", "handrigidbody": "Fly/Hand", "Power": 10, "VerticalPower": 2},
                             {"type": "BoxCollider", "center": [0, 1, 0], "size": [1, 2, 1]}],
              "children": [{"name": "Hand", "transform": {"position": [0, 1, 0]},
                            "components": [{"type": "Rigidbody", "mass": 1, "useGravity": false},
                                           {"type": "SphereCollider", "radius": 0.2},
                                           {"type": "BoxCollider", "center": [0, 0.3, 0], "size": [0.1, 0.1, 0.1]}]}]},
             {"prefab": "figures/barrier", "name": "Barrier", "transform": {"position": [-20, 0, 0]}},
             {"name": "Volume", "transform": {"position": [20, 0, 0]},
              "components": [{"type": "Rigidbody", "isKinematic": true, "useGravity": false},
                             {"type": "BoxCollider", "isTrigger": true, "size": [1, 1, 1]}]}])");
    Run(0.1);
    fly = &Get<FlyableEnemy>("Fly");
    hand = fly->handrigidbody.Get();
  }
  /// Moves the trigger volume, tagged `tag`, away and then to `at`, so that it enters anew there.
  void Meet(const std::string& tag, glm::vec3 at) {
    ck::Transform& volume = Object("Volume").transform();
    volume.SetPosition({20, 0, 0});
    Run(2.0 / 60.0);
    Object("Volume").SetTag(tag);
    volume.SetPosition(at);
    Run(2.0 / 60.0);
  }

  FlyableEnemy* fly = nullptr;
  ck::Rigidbody* hand = nullptr;
};

TEST_F(FlyableTest, BoneBoxesAreSwitchedOffAtCreationTheStandingBodyIsNot) {
  EXPECT_TRUE(hand->isKinematic);
  EXPECT_TRUE(fly->boxCollider->enabled());
  EXPECT_FALSE(Object("Fly/Hand").GetComponent<ck::BoxCollider>()->enabled());
}

// A car throws the figure toward the car's origin, steepened by VerticalPower, then lets it fall (one
// upward impulse of Power on top); a trigger tagged neither car nor barrier does nothing.
TEST_F(FlyableTest, CarThrowsItTowardTheCarOtherTriggersDoNothing) {
  Meet("Untagged", {0.5f, 1, 5});
  EXPECT_TRUE(hand->isKinematic);
  EXPECT_TRUE(fly->boxCollider->enabled());

  Meet("Car", {-0.8f, 0.6f, 5});  // d = (-0.8, 0.6 * 2, 0): along (-0.55, 0.83, 0)
  EXPECT_FALSE(hand->isKinematic);
  EXPECT_FALSE(fly->boxCollider->enabled());
  const glm::vec3 v = hand->velocity();
  EXPECT_NEAR(v.x, -10.0f * 0.8f / std::sqrt(0.64f + 1.44f), 0.05f);
  EXPECT_NEAR(v.y, 10.0f * 1.2f / std::sqrt(0.64f + 1.44f) + 10.0f, 0.05f);
  EXPECT_NEAR(v.z, 0.0f, 0.05f);
}

// Fallen and flying into a barrier, the hand body turns back and is kicked up by VerticalPower.
TEST_F(FlyableTest, BarrierTurnsTheFallenHandBackAndLiftsIt) {
  Meet("Car", {0, 1.5f, 5});  // thrown straight up: d has no sideways part
  hand->SetVelocity({4, 1, 3});
  // The shipped barrier: a static trigger.
  Object("Barrier").transform().SetPosition(hand->transform().position() - glm::vec3(0, 1.5f, 0));
  Run(2.0 / 60.0);
  const glm::vec3 v = hand->velocity();
  EXPECT_NEAR(v.x, -4.0f, 0.05f);
  EXPECT_NEAR(v.y, -1.0f + 2.0f, 0.05f);
  EXPECT_NEAR(v.z, -3.0f, 0.05f);
}

}  // namespace
}  // namespace curvekick::test
