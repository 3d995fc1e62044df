#include "engine/physics/Joint.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace ck::test {
namespace {

// A standing figure: hips, torso, head, two arms and two legs, each with a kinematic body, joined to its
// parent part. Joint anchors are at the top of each limb.
class RagdollTest : public PhysicsTest {
 protected:
  RagdollTest() {
    Ground();
    hips = &Part("Hips", {0, 1.0f, 0}, nullptr, 4, [](GameObject& o) {
      o.AddComponent<BoxCollider>().size = {0.4f, 0.3f, 0.25f};
    });
    torso = &Part("Torso", {0, 1.45f, 0}, hips, 6, [](GameObject& o) {
      o.AddComponent<BoxCollider>().size = {0.4f, 0.5f, 0.25f};
    });
    Join(*torso, *hips, {0, -0.25f, 0}, JointKind::Ball);
    head = &Part("Head", {0, 1.85f, 0}, torso, 2,
                 [](GameObject& o) { o.AddComponent<SphereCollider>().radius = 0.13f; });
    Join(*head, *torso, {0, -0.13f, 0}, JointKind::Ball);
    for (float side : {-1.0f, 1.0f}) {
      auto& arm = Part(side < 0 ? "ArmL" : "ArmR", {0.3f * side, 1.45f, 0}, torso, 1, [](GameObject& o) {
        auto& c = o.AddComponent<CapsuleCollider>();
        c.radius = 0.06f;
        c.height = 0.5f;
      });
      Join(arm, *torso, {0, 0.25f, 0}, JointKind::Ball);
      auto& leg = Part(side < 0 ? "LegL" : "LegR", {0.1f * side, 0.43f, 0}, hips, 3, [](GameObject& o) {
        auto& c = o.AddComponent<CapsuleCollider>();
        c.radius = 0.08f;
        c.height = 0.8f;
      });
      Join(leg, *hips, {0, 0.4f, 0}, JointKind::Hinge);
    }
  }

  template <class F>
  GameObject& Part(const std::string& name, glm::vec3 at, GameObject* parent, float mass, F shape) {
    GameObject& o = Object(name, at, parent ? &parent->transform() : &root.transform());
    o.transform().SetPosition(at);
    shape(o);
    o.AddComponent<Rigidbody>(Rigidbody::Desc{.mass = mass, .angularDrag = 0.5f, .isKinematic = true});
    parts.push_back(&o);
    return o;
  }
  void Join(GameObject& part, GameObject& to, glm::vec3 anchor, JointKind kind) {
    auto& j = part.AddComponent<Joint>();
    j.kind = kind;
    j.connectedBody = to.GetComponent<Rigidbody>();
    j.anchor = anchor;
    j.useLimits = true;
    j.lowLimit = kind == JointKind::Hinge ? -100.0f : -30.0f;
    j.highLimit = kind == JointKind::Hinge ? 20.0f : 30.0f;
    j.swingLimit = 60.0f;
    joints.push_back({&j, &part, &to});
  }

  struct Link {
    Joint* joint;
    GameObject* part;
    GameObject* to;
  };
  GameObject& root = Object("Figure", {0, 0, 0});
  GameObject *hips = nullptr, *torso = nullptr, *head = nullptr;
  std::vector<GameObject*> parts;
  std::vector<Link> joints;
};

TEST_F(RagdollTest, KinematicPartsFollowTheirAnimatedParents) {
  Steps(2);
  for (int i = 0; i < 20; ++i) {
    root.transform().Translate({0.02f, 0, 0});
    torso->transform().SetLocalEulerAngles({0, 0, 1.0f * i});  // the torso leans; arms and head go with it
    Steps(1);
  }
  EXPECT_NEAR(hips->transform().position().x, 0.4f, 1e-4f);
  const glm::vec3 before = head->transform().position();
  Steps(5);  // kinematic: nothing falls, nothing drifts
  EXPECT_EQ(head->transform().position(), before);
  // And the physics world sees the parts where the transforms are.
  auto hit = Physics::Raycast(before + glm::vec3(0, 1, 0), {0, -1, 0}, 2, false);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->gameObject(), head);
}

TEST_F(RagdollTest, MadeDynamicItFallsAsOneFigureAndSettlesAboveTheGround) {
  Steps(5);
  torso->transform().SetLocalEulerAngles({0, 0, 15});  // a posed figure, not its bind pose
  Steps(1);
  std::vector<glm::vec3> anchorsInParent;
  for (const Link& l : joints)
    anchorsInParent.push_back(
        l.to->transform().InverseTransformPoint(l.part->transform().TransformPoint(l.joint->anchor)));
  for (GameObject* p : parts) p->GetComponent<Rigidbody>()->isKinematic = false;
  hips->GetComponent<Rigidbody>()->AddForce({0, 20, 6}, ForceMode::Impulse);

  float fastest = 0;
  for (int i = 0; i < 400; ++i) {
    Steps(1);
    for (GameObject* p : parts) {
      fastest = std::max(fastest, glm::length(p->GetComponent<Rigidbody>()->velocity()));
      // Hard landings may dent the ground for a step or two, never pass through it.
      ASSERT_GT(p->GetComponent<Collider>()->bounds().min().y, -0.1f) << p->name() << " at step " << i;
    }
  }
  EXPECT_LT(fastest, 15.0f);  // no explosion
  for (GameObject* p : parts) {
    EXPECT_LT(glm::length(p->GetComponent<Rigidbody>()->velocity()), 0.2f) << p->name();
    const float bottom = p->GetComponent<Collider>()->bounds().min().y;
    EXPECT_GT(bottom, -0.02f) << p->name() << " rests above the ground";
    EXPECT_LT(bottom, 0.4f) << p->name() << " lies on the ground";
  }
  // Still one figure: each joint's anchor, seen from both of its parts, is still one point.
  for (std::size_t k = 0; k < joints.size(); ++k) {
    const Link& l = joints[k];
    const glm::vec3 fromPart = l.part->transform().TransformPoint(l.joint->anchor);
    const glm::vec3 fromParent = l.to->transform().TransformPoint(anchorsInParent[k]);
    EXPECT_LT(glm::distance(fromPart, fromParent), 0.03f) << l.part->name();
  }
}

TEST_F(RagdollTest, HingeTurnsOnlyAboutItsAxis) {
  // A door on a hinge about y, pushed at its free edge: turns, stays upright and at its place.
  auto& door = Crate("Door", {5.6f, 1, 5}, {1, 2, 0.05f}, {.useGravity = true});
  auto& hinge = door.AddComponent<Joint>();
  hinge.kind = JointKind::Hinge;
  hinge.anchor = {-0.55f, 0, 0};
  hinge.axis = {0, 1, 0};
  Steps(2);
  door.GetComponent<Rigidbody>()->AddForceAtPosition({0, 0, 5}, {6.1f, 1, 5}, ForceMode::Impulse);
  Steps(50);
  const glm::vec3 up = door.transform().up();
  EXPECT_NEAR(up.y, 1.0f, 0.01f);
  EXPECT_GT(std::abs(door.transform().eulerAngles().y - 0.0f), 10.0f);
  const glm::vec3 pivot = door.transform().TransformPoint(hinge.anchor);
  EXPECT_LT(glm::distance(pivot, glm::vec3(5.05f, 1, 5)), 0.05f);
}

}  // namespace
}  // namespace ck::test
