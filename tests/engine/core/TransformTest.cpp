/*
 * Checks rotation conventions, parenting and lookup of transforms against values worked out by
 * hand. Rotations are tested on bare quaternions, while parenting and lookup need an engine, whose
 * world creates the objects.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace ck {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, TurnAboutYMapsForwardAndRight) {
  for (float t : {0.0f, 20.0f, -35.0f, 90.0f, 170.0f}) {
    const glm::quat q = Transform::FromEuler({0, t, 0});
    const float r = glm::radians(t);
    // At 90 degrees forward (0,0,1) becomes (1,0,0), and right (1,0,0) becomes (0,0,-1).
    ExpectNear(q * glm::vec3(0, 0, 1), {std::sin(r), 0, std::cos(r)});
    ExpectNear(q * glm::vec3(1, 0, 0), {std::cos(r), 0, -std::sin(r)});
  }
}

TEST(Transform, EulerRoundTripsInZxyOrder) {
  const glm::vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {45, 0, 350}, {300, 120, 15}};
  for (const glm::vec3& e : cases) {
    const glm::quat q = Transform::FromEuler(e);
    const glm::quat back = Transform::FromEuler(Transform::ToEuler(q));
    // Compares rotations, not angles, since different angle triples can mean the same turn. q and
    // -q are the same rotation too, hence the absolute value of the dot product.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    // z first, then x, then y
    const glm::quat manual = glm::angleAxis(glm::radians(e.y), glm::vec3(0, 1, 0)) *
                             glm::angleAxis(glm::radians(e.x), glm::vec3(1, 0, 0)) *
                             glm::angleAxis(glm::radians(e.z), glm::vec3(0, 0, 1));
    EXPECT_NEAR(std::abs(glm::dot(q, manual)), 1.0f, 1e-5f);
  }
}

TEST(Transform, SetParentKeepsWorldPoseOrLocalPose) {
  Engine engine;
  World& w = engine.world();
  GameObject& parent = w.CreateObject("parent");
  parent.transform().SetPosition({1, 2, 3});
  parent.transform().SetEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});

  GameObject& a = w.CreateObject("a");
  a.transform().SetPosition({5, 0, 0});
  // Keeps the world pose: under a parent scaled by 2, the local scale has to become 0.5 for the
  // world scale to stay 1.
  a.transform().SetParent(&parent.transform(), true);
  ExpectNear(a.transform().position(), {5, 0, 0});
  ExpectNear(a.transform().lossyScale(), {1, 1, 1});

  GameObject& b = w.CreateObject("b");
  b.transform().SetLocalPosition({1, 0, 0});
  // Keeps the local numbers instead, so the object moves in the world.
  b.transform().SetParent(&parent.transform(), false);
  ExpectNear(b.transform().localPosition(), {1, 0, 0});
  // (1,0,0) scaled by 2 and turned 90 degrees about y is (0,0,-2), then offset by the parent.
  ExpectNear(b.transform().position(), {1, 2, 1});
  ExpectNear(parent.transform().InverseTransformPoint(b.transform().position()), {1, 0, 0});

  // "b" is already a child of "parent", so this would close a loop.
  EXPECT_THROW(parent.transform().SetParent(&b.transform()), std::invalid_argument);
}

TEST(Transform, FindAndChildOrder) {
  Engine engine;
  World& w = engine.world();
  GameObject& root = w.CreateObject("Root");
  GameObject& arm = w.CreateObject("Arm", &root.transform());
  w.CreateObject("Hand", &arm.transform());
  w.CreateObject("Leg", &root.transform());
  EXPECT_EQ(root.transform().Find("Arm/Hand")->gameObject().name(), "Hand");
  EXPECT_EQ(root.transform().Find("Arm/Foot"), nullptr);
  // A world path starts with the root's own name, while a transform's path starts below itself.
  EXPECT_EQ(w.Find("Root/Leg")->name(), "Leg");
  EXPECT_EQ(root.transform().GetChild(1).gameObject().name(), "Leg");
  // Children are indexed in creation order, Arm 0 and Leg 1. An index past the end throws, whereas
  // a path that is not found gives null.
  EXPECT_THROW(root.transform().GetChild(2), IndexOutOfRangeError);
}

}  // namespace
}  // namespace ck
