#include "tests/engine/physics/PhysicsFixture.h"

namespace ck::test {
namespace {

using ContactsTest = PhysicsTest;

TEST_F(ContactsTest, ContactBeginsOnceThenStaysEveryStep) {
  auto& ground = Ground();
  auto& groundLog = ground.AddComponent<ContactLog>();
  auto& box = Crate("box", {0, 1.0f, 0}, {1, 1, 1}, {.sleepThreshold = 0});  // never sleeps
  auto& log = box.AddComponent<ContactLog>();
  Steps(60);

  ASSERT_EQ(log.Count("enter"), 1);
  const auto& enter = log.entries[0];
  EXPECT_EQ(enter.other, "Ground");
  EXPECT_EQ(enter.collision.rigidbody, nullptr);  // the ground is static
  EXPECT_EQ(enter.collision.collider, ground.GetComponent<BoxCollider>());
  ASSERT_FALSE(enter.collision.contacts.empty());
  for (const ContactPoint& p : enter.collision.contacts) {
    EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f);  // from the ground towards the box
    EXPECT_NEAR(p.point.y, 0.0f, 0.02f);
  }
  EXPECT_GT(enter.collision.relativeVelocity.y, 2.0f);  // other minus this: the ground meets the falling box

  // One stay on every step after the enter, none before.
  const long long first = enter.step;
  int stays = 0;
  for (const auto& e : log.entries) {
    if (e.kind == "stay") {
      EXPECT_EQ(e.step, first + ++stays);
    }
  }
  EXPECT_EQ(stays, static_cast<int>(Physics::World().stats().steps - 1 - first));

  // The static side hears the same contact, about the body.
  ASSERT_EQ(groundLog.Count("enter"), 1);
  EXPECT_EQ(groundLog.entries[0].collision.rigidbody, box.GetComponent<Rigidbody>());
  EXPECT_NEAR(groundLog.entries[0].collision.contacts[0].normal.y, -1.0f, 1e-3f);
  EXPECT_EQ(groundLog.Count("stay"), stays);
}

TEST_F(ContactsTest, BounceGivesANewContactEachLanding) {
  auto& ground = Ground();
  ground.GetComponent<BoxCollider>()->material.bounciness = 0.9f;
  auto& ball = Ball("ball", {0, 2, 0}, 0.25f);
  ball.GetComponent<SphereCollider>()->material.bounciness = 0.9f;
  auto& log = ball.AddComponent<ContactLog>();
  float top = 0;
  bool landed = false;
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    landed = landed || log.Count("enter") > 0;
    if (landed) top = std::max(top, ball.transform().position().y);
  }
  EXPECT_GE(log.Count("enter"), 2);
  EXPECT_GT(top, 1.2f);  // bounced well up (from 2 m, bounciness 0.9)
}

TEST_F(ContactsTest, TriggersReportEnterOnceToBothSidesAndNeverPush) {
  auto& gate = Object("Gate", {0, 2, 0});
  gate.AddComponent<BoxCollider>().size = {4, 1, 4};
  gate.GetComponent<BoxCollider>()->isTrigger = true;
  auto& gateLog = gate.AddComponent<ContactLog>();
  auto& ball = Ball("ball", {0, 4, 0}, 0.2f);
  auto& ballLog = ball.AddComponent<ContactLog>();
  // A static collider inside a static trigger is no pair: neither has a body.
  auto& post = Object("Post", {1.5f, 2, 1.5f});
  post.AddComponent<SphereCollider>().radius = 0.2f;
  Steps(80);

  EXPECT_LT(ball.transform().position().y, 0.0f);  // fell straight through
  EXPECT_EQ(ballLog.Count("trigger"), 1);
  EXPECT_EQ(ballLog.entries[0].other, "Gate");
  ASSERT_EQ(gateLog.Count("trigger"), 1);
  EXPECT_EQ(gateLog.entries[0].other, "ball");
  EXPECT_EQ(ballLog.Count("enter") + ballLog.Count("stay") + gateLog.Count("enter"), 0);
}

TEST_F(ContactsTest, KinematicBodyEnteringStaticTriggerIsReported) {
  auto& zone = Object("Zone", {0, 0, 0});
  zone.AddComponent<SphereCollider>().radius = 0.5f;
  zone.GetComponent<SphereCollider>()->isTrigger = true;
  auto& log = zone.AddComponent<ContactLog>();
  auto& mover = Crate("mover", {-3, 0, 0}, {0.5f, 0.5f, 0.5f}, {.isKinematic = true});
  for (int i = 0; i < 60; ++i) {
    mover.transform().Translate({0.1f, 0, 0});
    Steps(1);
  }
  EXPECT_EQ(log.Count("trigger"), 1);
  // And once more after it left and came back.
  mover.transform().SetPosition({0, 0, 0});
  Steps(1);
  EXPECT_EQ(log.Count("trigger"), 2);
}

TEST_F(ContactsTest, CallbacksMayDestroyDisableAndSwitchKinematic) {
  Ground();
  // Three balls land on a pad; each reacts in its own way inside the callback.
  auto& doomed = Ball("doomed", {-2, 1, 0}, 0.25f);
  auto& ghost = Ball("ghost", {0, 1, 0}, 0.25f);
  auto& frozen = Ball("frozen", {2, 1, 0}, 0.25f);
  auto& l1 = doomed.AddComponent<ContactLog>();
  l1.onEnter = [&](const Collision&) { GameObject::Destroy(doomed); };
  auto& l2 = ghost.AddComponent<ContactLog>();
  l2.onEnter = [&](const Collision&) { ghost.GetComponent<SphereCollider>()->SetEnabled(false); };
  auto& l3 = frozen.AddComponent<ContactLog>();
  l3.onEnter = [&](const Collision&) { frozen.GetComponent<Rigidbody>()->isKinematic = true; };
  Ref<GameObject> doomedRef(doomed);
  Steps(60);

  EXPECT_FALSE(doomedRef);
  EXPECT_LT(ghost.transform().position().y, -1.0f);  // fell through once its collider was off
  EXPECT_EQ(l2.Count("enter"), 1);
  EXPECT_EQ(l2.Count("stay"), 0);
  const float y = frozen.transform().position().y;
  EXPECT_NEAR(y, 0.25f, 0.05f);
  EXPECT_EQ(l3.Count("enter"), 1);
  EXPECT_EQ(l3.Count("stay"), 0);  // kinematic against static: no pair any more
}

TEST_F(ContactsTest, FastBallIsStoppedByThinWall) {
  // 30 m/s moves 0.6 m a step; the wall is 5 cm thick.
  auto& wall = Object("Wall", {0, 1, 5});
  wall.AddComponent<BoxCollider>().size = {4, 4, 0.05f};
  struct Case {
    glm::vec3 velocity;
    glm::vec3 start;
  };
  const Case cases[] = {{{0, 0, 30}, {0, 1, 0}}, {{0, 0, 30}, {0.7f, 1.3f, 0.37f}}, {{6, 0, 29}, {-1, 1, 0}}};
  int i = 0;
  for (const Case& c : cases) {
    auto& ball = Ball("ball" + std::to_string(i++), c.start, 0.11f,
                      {.mass = 0.45f, .useGravity = false, .continuous = true});
    ball.GetComponent<Rigidbody>()->SetVelocity(c.velocity);
    Steps(30);
    EXPECT_LT(ball.transform().position().z, 5.0f) << "case " << i;
    EXPECT_LE(ball.GetComponent<Rigidbody>()->velocity().z, 0.0f) << "case " << i;
    GameObject::Destroy(ball);
  }
}

// Moves its object by a fixed amount every frame, as a tween would.
class Mover : public Component {
 public:
  glm::vec3 step{0.0f};
  int frames = 0;
  void Update() override {
    if (frames-- > 0) transform().Translate(step);
  }
};

TEST_F(ContactsTest, KinematicMovedByTransformCarriesAndPushes) {
  Ground();
  // A lift rising 1.5 m carries a resting ball up.
  auto& lift = Crate("lift", {0, 0.25f, 0}, {2, 0.5f, 2}, {.isKinematic = true});
  auto& up = lift.AddComponent<Mover>();
  up.step = {0, 0.01f, 0};
  up.frames = 150;
  auto& ball = Ball("ball", {0, 0.75f, 0}, 0.25f);
  // A paddle sweeping along x pushes a ball ahead of it instead of passing through.
  auto& paddle = Crate("paddle", {-6, 0.5f, 6}, {0.2f, 1, 2}, {.isKinematic = true});
  auto& sweep = paddle.AddComponent<Mover>();
  sweep.step = {0.1f, 0, 0};
  sweep.frames = 60;
  auto& pushed = Ball("pushed", {-4, 0.25f, 6}, 0.25f);
  Steps(200);

  EXPECT_NEAR(lift.transform().position().y, 1.75f, 1e-3f);
  EXPECT_NEAR(ball.transform().position().y, 1.75f + 0.25f + 0.25f, 0.05f);
  EXPECT_NEAR(ball.transform().position().x, 0.0f, 0.1f);
  EXPECT_GT(pushed.transform().position().x, paddle.transform().position().x + 0.3f);
}

TEST_F(ContactsTest, CompoundBodyReportsTheChildColliderToChildAndBody) {
  Ground();
  auto& cart = Crate("cart", {0, 1.0f, 0}, {2, 0.2f, 1});
  auto& wheel = Object("wheel", {0.8f, 0.7f, 0}, &cart.transform());
  wheel.AddComponent<SphereCollider>().radius = 0.2f;
  auto& cartLog = cart.AddComponent<ContactLog>();
  auto& wheelLog = wheel.AddComponent<ContactLog>();
  EXPECT_EQ(wheel.GetComponent<SphereCollider>()->attachedRigidbody(), cart.GetComponent<Rigidbody>());
  Steps(5);
  EXPECT_NEAR(wheel.transform().position().y, cart.transform().position().y - 0.3f, 1e-4f);
  Steps(100);

  ASSERT_GE(wheelLog.Count("enter"), 1);
  EXPECT_EQ(wheelLog.entries[0].collision.contacts[0].thisCollider, wheel.GetComponent<SphereCollider>());
  // The body's object hears its child's contact too.
  bool viaWheel = false;
  for (const auto& e : cartLog.entries)
    viaWheel = viaWheel || (e.kind == "enter" &&
                            e.collision.contacts[0].thisCollider == wheel.GetComponent<SphereCollider>());
  EXPECT_TRUE(viaWheel);
  // Tilted: the wheel side rests on the ground, the other end of the plank too.
  EXPECT_GT(cart.transform().position().y, 0.0f);
}

// Contact hooks reach a component however its class came by them and however it was made; the step
// skips only components whose class overrides none of them.
class CountsContacts : public Component {
 public:
  int enters = 0, stays = 0;
  void OnCollisionEnter(const Collision&) override { ++enters; }
  void OnCollisionStay(const Collision&) override { ++stays; }
};
class InheritsContacts : public CountsContacts {};
class Quiet : public Component {};
static_assert(Component::HooksOf<Quiet>() == 0);
static_assert(Component::HooksOf<InheritsContacts>() ==
              (Component::kCollisionEnter | Component::kCollisionStay));
static_assert(Component::HooksOf<ContactLog>() == Component::kAllContactHooks);

TEST_F(ContactsTest, HooksReachInheritedOverridesAndComponentsMadeAnyWay) {
  Ground();
  auto& box = Crate("box", {0, 1.0f, 0}, {1, 1, 1}, {.sleepThreshold = 0});
  box.AddComponent<Quiet>();
  auto& log = box.AddComponent<ContactLog>();
  auto& added = box.AddComponent<InheritsContacts>();
  auto& made = static_cast<InheritsContacts&>(box.AddComponent(MakeComponent<InheritsContacts>()));
  auto& plain = static_cast<InheritsContacts&>(box.AddComponent(std::make_unique<InheritsContacts>()));
  Steps(40);

  ASSERT_EQ(log.Count("enter"), 1);
  ASSERT_GT(log.Count("stay"), 10);
  for (const CountsContacts* c : {&added, &made, &plain}) {
    EXPECT_EQ(c->enters, 1);
    EXPECT_EQ(c->stays, log.Count("stay"));
  }
}

class HearsEnterOnly : public Component {
 public:
  int enters = 0;
  void OnCollisionEnter(const Collision&) override { ++enters; }
};

TEST_F(ContactsTest, StaysAreBuiltOnlyWhileSomeoneListens) {
  auto& ground = Ground();
  auto& box = Crate("box", {0, 1.0f, 0}, {1, 1, 1}, {.sleepThreshold = 0});
  auto& enters = box.AddComponent<HearsEnterOnly>();
  Steps(40);
  EXPECT_EQ(enters.enters, 1);
  EXPECT_EQ(Physics::World().stats().stayEvents, 0);

  // A listener on either side brings the stays back, from the next step on.
  auto& log = ground.AddComponent<ContactLog>();
  Steps(5);
  EXPECT_EQ(log.Count("stay"), 5);
  EXPECT_EQ(log.Count("enter"), 0);
  EXPECT_EQ(Physics::World().stats().stayEvents, 5);
}

TEST_F(ContactsTest, RaycastFindsNearestColliderAndCanSkipTriggers) {
  Ground();
  auto& near = Object("near", {0, 1, 3});
  near.AddComponent<SphereCollider>().radius = 0.5f;
  near.GetComponent<SphereCollider>()->isTrigger = true;
  auto& far = Crate("far", {0, 1, 6}, {1, 1, 1}, {.isKinematic = true});

  auto hit = Physics::Raycast({0, 1, 0}, {0, 0, 2}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, near.GetComponent<SphereCollider>());
  EXPECT_NEAR(hit->distance, 2.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);

  hit = Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100, false);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->rigidbody, far.GetComponent<Rigidbody>());
  EXPECT_NEAR(hit->point.z, 5.5f, 1e-3f);

  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 2.0f));  // too short
  far.transform().SetPosition({0, 1, 4});                      // moved this frame: seen at once
  hit = Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100, false);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3.5f, 1e-3f);
  hit = Physics::Raycast({0, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "Ground");
}

TEST_F(ContactsTest, ColliderBoundsFollowScaleAndRotation) {
  auto& box = Object("box", {1, 2, 3});
  auto& bc = box.AddComponent<BoxCollider>();
  bc.size = {2, 1, 1};
  box.transform().SetLocalScale({1, 2, 1});
  box.transform().SetEulerAngles({0, 90, 0});
  Bounds b = bc.bounds();
  EXPECT_NEAR(glm::distance(b.center, glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(b.extents, glm::vec3(0.5f, 1, 1)), 0.0f, 1e-5f);

  auto& ball = Object("ball", {0, 0, 0});
  auto& sc = ball.AddComponent<SphereCollider>();
  sc.center = {0, 1, 0};
  ball.transform().SetLocalScale({1, 3, 2});
  b = sc.bounds();
  EXPECT_NEAR(glm::distance(b.center, glm::vec3(0, 3, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(b.extents, glm::vec3(1.5f)), 0.0f, 1e-5f);

  auto& cap = Object("cap", {0, 0, 0});
  auto& cc = cap.AddComponent<CapsuleCollider>();
  cc.direction = 2;
  cc.radius = 0.25f;
  cc.height = 2;
  b = cc.bounds();
  EXPECT_NEAR(glm::distance(b.extents, glm::vec3(0.25f, 0.25f, 1)), 0.0f, 1e-5f);
  cc.SetEnabled(false);
  EXPECT_EQ(cc.bounds().extents, glm::vec3(0.0f));
}

TEST_F(ContactsTest, ColliderChangesTakeEffectBeforeTheNextStep) {
  Ground();
  auto& ball = Ball("ball", {0, 0.25f, 0}, 0.25f);
  Steps(20);
  ball.GetComponent<SphereCollider>()->radius = 1.0f;  // grows: pushed up out of the ground
  Steps(60);
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.03f);
  ball.GetComponent<SphereCollider>()->isTrigger = true;  // no longer solid
  Steps(30);
  EXPECT_LT(ball.transform().position().y, 0.0f);
}

// A figure's standing box around its own limbs: the limbs, made dynamic inside it, must neither be pushed
// out nor report contacts with it; told to meet again, a body sunk into a platform is pushed back out.
TEST_F(ContactsTest, IgnoredCollidersPassThroughEachOtherUntilToldToMeetAgain) {
  Ground();
  auto& shell = Object("shell", {0, 1, 0});
  auto& box = shell.AddComponent<BoxCollider>();
  box.size = {2, 2, 2};
  auto& limb = Ball("limb", {0.3f, 1.0f, 0}, 0.25f);
  auto& log = limb.AddComponent<ContactLog>();
  Physics::IgnoreCollision(box, *limb.GetComponent<SphereCollider>());
  Steps(60);
  EXPECT_NEAR(limb.transform().position().x, 0.3f, 1e-3f) << "not pushed out sideways";
  EXPECT_NEAR(limb.transform().position().y, 0.25f, 0.02f) << "fell inside the box onto the ground";
  for (const auto& e : log.entries) EXPECT_NE(e.other, "shell");

  auto& platform = Object("platform", {5, 0.5f, 0});
  auto& top = platform.AddComponent<BoxCollider>();
  top.size = {2, 1, 2};
  auto& ball = Ball("ball", {5, 1.25f, 0}, 0.25f);
  Steps(10);  // resting on the platform, the pair is known to the broadphase
  Physics::IgnoreCollision(top, *ball.GetComponent<SphereCollider>());
  Steps(8);
  EXPECT_LT(ball.transform().position().y, 1.2f) << "sinks into the platform";
  Physics::IgnoreCollision(top, *ball.GetComponent<SphereCollider>(), false);
  Steps(60);
  EXPECT_NEAR(ball.transform().position().y, 1.25f, 0.03f) << "pushed back onto it";
}

}  // namespace
}  // namespace ck::test
