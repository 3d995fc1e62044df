#include <glm/gtx/norm.hpp>

#include "tests/engine/physics/PhysicsFixture.h"

namespace ck::test {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, ImpulsesAndVelocityChangesChangeVelocityAtOnce) {
  struct Case {
    ForceMode mode;
    float mass;
    glm::vec3 input;
    glm::vec3 expected;
  };
  const Case cases[] = {
      {ForceMode::Impulse, 0.45f, {0.9f, 2.7f, 13.5f}, {2, 6, 30}},  // v times mass gives exactly v
      {ForceMode::Impulse, 1.0f, {2, 6, 30}, {2, 6, 30}},
      {ForceMode::Impulse, 8.0f, {16, 0, -8}, {2, 0, -1}},
      {ForceMode::VelocityChange, 0.45f, {2, 6, 30}, {2, 6, 30}},
      {ForceMode::VelocityChange, 8.0f, {2, 6, 30}, {2, 6, 30}},
  };
  int i = 0;
  for (const Case& c : cases) {
    ++i;
    GameObject& o = Ball(std::string("b").append(std::to_string(i)), {3.0f * i, 5, 0}, 0.1f,
                         {.mass = c.mass, .useGravity = false});
    auto& rb = *o.GetComponent<Rigidbody>();
    rb.AddForce(c.input, c.mode);
    EXPECT_NEAR(glm::distance(rb.velocity(), c.expected), 0.0f, 1e-5f) << "case " << i;
    Steps(1);
    EXPECT_NEAR(glm::distance(rb.velocity(), c.expected), 0.0f, 1e-4f) << "case " << i << " after a step";
  }
}

// Pushes its body every fixed step.
class Pusher : public Component {
 public:
  glm::vec3 push{0.0f};
  ForceMode mode = ForceMode::Acceleration;
  void FixedUpdate() override { GetComponent<Rigidbody>()->AddForce(push, mode); }
};

TEST_F(RigidbodyTest, AccelerationEveryStepIsIndependentOfMassWhileForceIsNot) {
  auto& light = Ball("light", {0, 5, 0}, 0.11f, {.mass = 0.45f, .useGravity = false});
  auto& heavy = Ball("heavy", {5, 5, 0}, 0.11f, {.mass = 20.0f, .useGravity = false});
  auto& forced = Ball("forced", {10, 5, 0}, 0.11f, {.mass = 20.0f, .useGravity = false});
  light.AddComponent<Pusher>().push = {-6, 0, 0};
  heavy.AddComponent<Pusher>().push = {-6, 0, 0};
  auto& f = forced.AddComponent<Pusher>();
  f.push = {-6, 0, 0};
  f.mode = ForceMode::Force;
  Steps(51);  // the first frame runs Start, so 50 pushes

  const glm::vec3 vl = light.GetComponent<Rigidbody>()->velocity();
  const glm::vec3 vh = heavy.GetComponent<Rigidbody>()->velocity();
  EXPECT_NEAR(vl.x, -6.0f, 1e-3f);  // 1 s of -6 m/s²
  EXPECT_NEAR(vh.x, vl.x, 1e-4f);
  EXPECT_NEAR(light.transform().position().x - 0.0f, heavy.transform().position().x - 5.0f, 1e-4f);
  EXPECT_NEAR(forced.GetComponent<Rigidbody>()->velocity().x, -6.0f / 20.0f, 1e-4f);
}

TEST_F(RigidbodyTest, GravityFallsAndCanBeSwitchedOff) {
  auto& falling = Ball("falling", {0, 10, 0}, 0.1f);
  auto& floating = Ball("floating", {2, 10, 0}, 0.1f, {.useGravity = false});
  Steps(50);
  EXPECT_NEAR(falling.GetComponent<Rigidbody>()->velocity().y, -9.81f, 1e-3f);
  EXPECT_NEAR(falling.transform().position().y, 10.0f - 0.5f * 9.81f, 0.15f);  // symplectic Euler
  EXPECT_EQ(floating.transform().position(), glm::vec3(2, 10, 0));

  floating.GetComponent<Rigidbody>()->useGravity = true;
  Physics::SetGravity({0, 0, 5});
  Steps(10);
  EXPECT_NEAR(floating.GetComponent<Rigidbody>()->velocity().z, 1.0f, 1e-3f);
}

TEST_F(RigidbodyTest, DynamicBodyFollowsSimulationAndTransformTeleportsIt) {
  Ground();
  auto& ball = Ball("ball", {0, 2, 0}, 0.5f);
  Steps(100);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);  // resting on the ground
  ball.transform().SetPosition({4, 3, 1});
  Steps(1);
  EXPECT_NEAR(ball.transform().position().x, 4.0f, 1e-4f);
  EXPECT_NEAR(ball.transform().position().y, 3.0f, 0.01f);
}

TEST_F(RigidbodyTest, MovesTakeEffectAtTheStepAndDirectPlacementWins) {
  auto& kin = Crate("kin", {0, 1, 0}, {1, 1, 1}, {.isKinematic = true});
  auto& rb = *kin.GetComponent<Rigidbody>();
  rb.MovePosition({1, 1, 0});
  EXPECT_EQ(kin.transform().position(), glm::vec3(0, 1, 0));  // not before the step
  Steps(1);
  EXPECT_EQ(kin.transform().position(), glm::vec3(1, 1, 0));

  auto& dyn = Ball("dyn", {5, 1, 0}, 0.2f, {.useGravity = false});
  auto& drb = *dyn.GetComponent<Rigidbody>();
  drb.SetVelocity({1, 0, 0});
  drb.MovePosition({5, 2, 0});
  Steps(1);
  EXPECT_NEAR(dyn.transform().position().y, 2.0f, 1e-4f);
  EXPECT_NEAR(drb.velocity().x, 1.0f, 1e-4f);  // a move keeps the velocity

  // Placed directly, then moved: the placement is what the step sees (a belt restarting what it carries).
  dyn.transform().SetPosition({-5, 0, 0});
  drb.MovePosition({5, 3, 0});
  dyn.transform().SetPosition({-5, 0, 0});
  Steps(1);
  EXPECT_NEAR(dyn.transform().position().x, -5.0f + 0.02f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicHoldsImpulsesUntilItTurnsDynamic) {
  auto& a = Ball("a", {0, 5, 0}, 0.2f, {.useGravity = false, .isKinematic = true});
  auto& b = Ball("b", {3, 5, 0}, 0.2f, {.useGravity = false, .isKinematic = true});
  a.GetComponent<Rigidbody>()->AddForce({0, 4, 0}, ForceMode::Impulse);
  b.GetComponent<Rigidbody>()->AddForce({0, 4, 0}, ForceMode::Impulse);
  a.GetComponent<Rigidbody>()->isKinematic = false;  // released before the step: keeps the impulse
  Steps(1);
  b.GetComponent<Rigidbody>()->isKinematic = false;  // released after it: the impulse is gone
  Steps(1);
  EXPECT_NEAR(a.GetComponent<Rigidbody>()->velocity().y, 4.0f, 1e-4f);
  EXPECT_NEAR(b.GetComponent<Rigidbody>()->velocity().y, 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, InactiveOrDisabledBodiesLeaveTheWorld) {
  Ground();
  auto& ball = Ball("ball", {0, 0.5f, 0}, 0.5f);
  Steps(5);
  const float y = ball.transform().position().y;
  ball.SetActive(false);
  Steps(20);
  EXPECT_EQ(ball.transform().position().y, y);
  ball.SetActive(true);
  ball.GetComponent<Rigidbody>()->SetEnabled(false);  // its collider stays, static
  auto& other = Ball("other", {0, 3, 0}, 0.5f);
  Steps(100);
  EXPECT_EQ(ball.transform().position().y, y);
  EXPECT_NEAR(other.transform().position().y, y + 1.0f, 0.03f);  // rests on the now static ball
}

TEST_F(RigidbodyTest, SleepsAtRestAndWakesWhenPushed) {
  Ground();
  auto& box = Crate("box", {0, 0.5f, 0}, {1, 1, 1});
  auto& rb = *box.GetComponent<Rigidbody>();
  Steps(200);
  EXPECT_TRUE(rb.IsSleeping());
  rb.AddForce({3, 0, 0}, ForceMode::VelocityChange);
  EXPECT_FALSE(rb.IsSleeping());
  Steps(5);
  EXPECT_GT(box.transform().position().x, 0.1f);
}

// A body put under another body after both were made (a ball picked up by a figure) is still written out
// after its new parent: its transform shows its own pose, not one dragged along by the parent's step.
TEST_F(RigidbodyTest, ABodyReparentedUnderAFallingBodyKeepsItsOwnPose) {
  Ground();
  auto& ball = Ball("ball", {0, 0.5f, 0}, 0.5f);
  auto& crate = Crate("crate", {-10, 60, 0}, {1, 1, 1});
  ball.GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});  // rolling, so awake
  Steps(30);
  ball.transform().SetParent(&crate.transform(), true);
  for (int i = 0; i < 10; ++i) {
    Steps(1);
    const Rigidbody& body = *ball.GetComponent<Rigidbody>();
    ASSERT_LT(glm::distance(ball.transform().position(), body.position()), 1e-3f) << "step " << i;
    ASSERT_NEAR(ball.transform().position().y, 0.5f, 0.02f) << "step " << i;
  }
  // Moving the new parent carries the body with it, from where it really is.
  crate.transform().SetPosition(crate.transform().position() + glm::vec3(0, 0, 2));
  Steps(1);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(ball.transform().position().z, 2.0f, 0.05f);
}

}  // namespace
}  // namespace ck::test
