/*
 * Loads a scene from JSON text into the test's world, checks that component fields and the joint's
 * body reference arrive, then steps it to show that the loaded parts really simulate. A second
 * scene with an invalid joint kind must be refused with an error naming the field.
 */
#include <nlohmann/json.hpp>

#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace ck::test {
namespace {

using SceneFilesTest = PhysicsTest;

TEST_F(SceneFilesTest, PhysicsComponentsLoadFromSceneFiles) {
  // Done before loading, which finds component types by the names used in the JSON.
  RegisterPhysicsComponents(ComponentRegistry::Instance());
  const auto scene = nlohmann::json::parse(R"({"objects": [
    {"name": "Ground", "transform": {"position": [0, -0.5, 0]},
     "components": [{"type": "BoxCollider", "size": [20, 1, 20], "material": {"bounciness": 0.5}}]},
    {"name": "Ball", "transform": {"position": [0, 2, 0]},
     "components": [{"type": "SphereCollider", "radius": 0.11},
                    {"type": "Rigidbody", "mass": 0.45, "continuous": true}],
     "children": [{"name": "Hand", "transform": {"position": [0.5, 0, 0]},
                   "components": [{"type": "CapsuleCollider", "radius": 0.05, "height": 0.3, "direction": 2,
                                   "isTrigger": true},
                                  {"type": "Rigidbody", "mass": 0.1},
                                  {"type": "Joint", "kind": "Hinge", "connectedBody": "Ball",
                                   "axis": [0, 0, 1], "useLimits": true}]}]}
  ]})");
  SceneLoader::LoadScene(world(), scene, "physics.json");
  GameObject* ball = world().Find("Ball");
  // Stops the test here on a null pointer, because the following lines dereference it.
  ASSERT_TRUE(ball);
  auto* rb = ball->GetComponent<Rigidbody>();
  EXPECT_FLOAT_EQ(rb->mass, 0.45f);
  EXPECT_TRUE(rb->continuous);
  EXPECT_FLOAT_EQ(world().Find("Ground")->GetComponent<BoxCollider>()->material.bounciness, 0.5f);
  auto* joint = world().Find("Ball/Hand")->GetComponent<Joint>();
  EXPECT_EQ(joint->kind, JointKind::Hinge);
  // The scene gives the body by object name, "Ball"; it must resolve to the very component on the
  // joint's parent object.
  EXPECT_EQ(joint->connectedBody.Get(), rb);
  EXPECT_TRUE(world().Find("Ball/Hand")->GetComponent<CapsuleCollider>()->isTrigger);
  // Two seconds: falling 1.89 m takes about 0.62 s, and the remainder lets the bounces die down.
  // The ground's top is at -0.5 + 0.5 = 0, so the ball's centre rests at its radius, 0.11.
  Steps(100);
  EXPECT_NEAR(ball->transform().position().y, 0.11f, 0.02f);  // landed on the ground

  // Well-formed JSON, so parsing succeeds and the error has to come from the loader.
  const auto bad = nlohmann::json::parse(
      R"({"objects": [{"name": "B", "components": [{"type": "Joint", "kind": "Spring"}]}]})");
  try {
    SceneLoader::LoadScene(world(), bad, "bad.json");
    // Reached when nothing was thrown; without it a silent load would pass.
    ADD_FAILURE() << "an unknown joint kind loaded";
  } catch (const LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("field \"kind\""), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace ck::test
