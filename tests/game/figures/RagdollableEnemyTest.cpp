// The rag-doll base on the shipped figure prefabs: standing, hit, fallen, and at rest afterwards.
#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "game/figures/DanceEnemy.h"
#include "game/figures/RagdollableEnemy.h"
#include "game/play/Goal.h"
#include "tests/game/figures/FiguresFixture.h"

namespace curvekick::test {
namespace {

/// Counts the contacts of its object with one other object.
class TouchProbe : public ck::Component {
 public:
  const ck::GameObject* with = nullptr;
  int touches = 0;
  void OnCollisionEnter(const ck::Collision& c) override { touches += c.gameObject == with; }
  void OnCollisionStay(const ck::Collision& c) override { touches += c.gameObject == with; }
};

class RagdollTest : public FiguresFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  /// The figure prefab standing at (0, 0, 5) facing the ball that will come along +z.
  RagdollableEnemy& Stand(const std::string& prefab) {
    Load(R"([{"prefab": ")" + prefab + R"(", "name": "Figure", "transform": {"position": [0, 0, 5]}}])");
    Run(0.3);
    return Get<RagdollableEnemy>("Figure");
  }
  std::vector<ck::Rigidbody*> Bones(const RagdollableEnemy& f) {
    std::vector<ck::Rigidbody*> bones;
    for (const auto& b : f.rigidbodies) bones.push_back(b.Get());
    return bones;
  }
};

// Standing, the bones are kinematic and animated; a ball on the standing body throws the figure: the
// animation stops, every bone turns dynamic, the chest is thrown up, and the standing body is gone, so a
// second ball flies on through where the figure stood.
TEST_P(RagdollTest, BallOnTheStandingBodyThrowsItOnceAndForAll) {
  RagdollableEnemy& f = Stand(GetParam());
  ASSERT_EQ(f.rigidbodies.size(), 11u) << "pelvis, chest, head, two arms and two legs of two parts each";
  for (ck::Rigidbody* b : Bones(f)) EXPECT_TRUE(b->isKinematic);
  ASSERT_TRUE(f.animator && f.animator->enabled());
  const float chestY = f.handrigidbody->transform().position().y;

  ThrowBall("Ball", {0, 1.0f, 2}, {0, 0, 12});
  Run(0.4);
  EXPECT_FALSE(f.animator->enabled());
  for (ck::Rigidbody* b : Bones(f)) EXPECT_FALSE(b->isKinematic) << b->gameObject().name();
  EXPECT_FALSE(f.boxCollider->enabled());
  EXPECT_GT(f.handrigidbody->transform().position().y, chestY + 0.1f) << "thrown up";

  Run(2.0);  // lying on the ground by now
  ck::Rigidbody& second = ThrowBall("Second", {0, 1.6f, 2}, {0, 0, 12});
  Run(0.6);
  EXPECT_GT(second.transform().position().z, 7.0f) << "no standing body left to hit";
}

INSTANTIATE_TEST_SUITE_P(ShippedFigures, RagdollTest, ::testing::Values("figures/flyable", "figures/wobbler"),
                         [](const auto& info) { return std::string(info.param).substr(8); });

// The dancer keeps its standing body: every hit throws it again and the goal stays spoiled; without a
// goal it spoils none.
TEST_F(FiguresFixture, DancerIsThrownByEveryHitAndSpoilsItsGoal) {
  Load(R"([{"name": "Mouth", "transform": {"position": [0, 1, 12]},
            "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 2, 1]}, {"type": "Goal"}]},
           {"prefab": "figures/dancer", "name": "Dancer", "transform": {"position": [0, 0, 5]},
            "components": [{"type": "DanceEnemy", "goal": "Mouth"}]},
           {"prefab": "figures/dancer", "name": "Alone", "transform": {"position": [6, 0, 5]}}])");
  Run(0.3);
  auto& dancer = Get<DanceEnemy>("Dancer");
  std::vector<TouchProbe*> probes;
  for (const auto& bone : dancer.rigidbodies) {
    probes.push_back(&bone->gameObject().AddComponent<TouchProbe>());
    probes.back()->with = &dancer.gameObject();
  }
  ThrowBall("Ball", {0, 1.0f, 2}, {0, 0, 12});
  Run(0.3);
  EXPECT_FALSE(dancer.animator->enabled());
  EXPECT_TRUE(dancer.boxCollider->enabled());
  EXPECT_FALSE(dancer.handrigidbody->isKinematic);
  Run(2.5);
  for (TouchProbe* p : probes)
    EXPECT_EQ(p->touches, 0) << p->gameObject().name() << " pushed by the standing body";
  const float lying = dancer.handrigidbody->transform().position().y;
  ck::Rigidbody& again = ThrowBall("Again", {0, 1.6f, 2}, {0, 0, 12});
  float highest = lying;
  for (int i = 0; i < 40; ++i) {
    engine.Frame(kFrame);
    highest = std::max(highest, dancer.handrigidbody->transform().position().y);
  }
  EXPECT_LT(again.velocity().z, 0.0f) << "bounced off the standing body";
  EXPECT_GT(highest, lying + 0.08f) << "thrown up again";

  // A ball into the spoiled goal clears nothing.
  ThrowBall("Shot", {0, 1.0f, 10}, {0, 0, 10});
  Run(0.3);
  EXPECT_EQ(Variables::screenState, ScreenState::Game);

  auto& alone = Get<DanceEnemy>("Alone");
  ThrowBall("Other", {6, 1.0f, 2}, {0, 0, 12});
  Run(0.3);
  EXPECT_FALSE(alone.animator->enabled());
}

/// Angle in degrees of rotation q.
float AngleOf(const glm::quat& q) { return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(q.w)))); }

// Left lying for 10 s of game time after its fall, a shipped figure comes to rest (every bone asleep or
// nearly still) with every joint within its limits, measured from the pose it fell in.
using RestTest = RagdollTest;

TEST_P(RestTest, LeftLyingItComesToRestWithinItsJointLimits) {
  RagdollableEnemy& f = Stand(GetParam());
  ThrowBall("Ball", {0, 1.0f, 2}, {0, 0, 12});
  // The joints are made again from the pose of the first step in which the bones are dynamic.
  struct Link {
    ck::Joint* joint;
    ck::Transform* part;
    ck::Transform* parent;
    glm::quat fallPose;  // part's rotation in the parent's frame
  };
  std::vector<Link> links;
  for (int i = 0; i < 60 && links.empty(); ++i) {
    engine.Frame(kFrame);
    if (f.handrigidbody->isKinematic) continue;
    for (ck::Joint* j : f.gameObject().GetComponentsInChildren<ck::Joint>()) {
      ck::Transform& parent = j->connectedBody->transform();
      links.push_back(
          {j, &j->transform(), &parent, glm::inverse(parent.rotation()) * j->transform().rotation()});
    }
  }
  ASSERT_EQ(links.size(), 10u);
  Run(10.0);
  for (ck::Rigidbody* b : Bones(f))
    EXPECT_TRUE(b->IsSleeping() || glm::length(b->velocity()) < 0.05f) << b->gameObject().name();
  for (const Link& l : links) {
    const glm::quat now = glm::inverse(l.parent->rotation()) * l.part->rotation();
    const glm::quat turn = glm::inverse(l.fallPose) * now;  // in the part's fall frame
    const float limit = l.joint->kind == ck::JointKind::Hinge
                            ? std::max(std::abs(l.joint->lowLimit), std::abs(l.joint->highLimit))
                            : std::hypot(l.joint->swingLimit * std::sqrt(2.0f),
                                         std::max(std::abs(l.joint->lowLimit), std::abs(l.joint->highLimit)));
    EXPECT_LE(AngleOf(turn), limit + 5.0f) << l.part->gameObject().name();
    if (l.joint->kind == ck::JointKind::Hinge) {
      // Turned about the hinge axis only.
      const glm::vec3 axis = glm::normalize(l.joint->axis);
      const glm::vec3 turned = turn * axis;
      EXPECT_GT(glm::dot(turned, axis), 0.97f) << l.part->gameObject().name();
    }
  }
  for (ck::Rigidbody* b : Bones(f))
    EXPECT_GT(b->transform().position().y, -0.05f) << b->gameObject().name() << " stays above the ground";
}

// The dancer keeps its standing body around its fallen bones: they must not be pushed out of it.
INSTANTIATE_TEST_SUITE_P(ShippedFigures, RestTest,
                         ::testing::Values("figures/flyable", "figures/wobbler", "figures/dancer"),
                         [](const auto& info) { return std::string(info.param).substr(8); });

}  // namespace
}  // namespace curvekick::test
