/*
 * Builds objects from templates, both prefabs named by path and descriptions held inline in a
 * component field, and checks their pose, parent and references. Instantiate binds references
 * before Awake and returns a live object; with a pose argument it places the object in world
 * space, without one the template's own pose holds. Templates that are empty or cannot be built
 * end in exceptions of different types.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "SceneFixture.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneLoader.h"

namespace ck::test {
namespace {

class InstantiateTest : public SceneFixture {};

bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

TEST_F(InstantiateTest, PrefabTemplateAtAWorldPoseUnderAParent) {
  GameObject& holder = world().CreateObject("Holder");
  holder.transform().SetPosition({10, 0, 0});

  GameObject& ball =
      Instantiate(Template::Prefab("ball"), {1, 2, 3}, Transform::FromEuler({0, 90, 0}), &holder.transform());
  EXPECT_EQ(ball.transform().parent(), &holder.transform());
  // The pose is in world space: under a holder at x 10 the ball's local x has to be -9 for it to
  // stand at x 1.
  EXPECT_TRUE(Near(ball.transform().position(), {1, 2, 3}));
  EXPECT_TRUE(Near(ball.transform().forward(), {1, 0, 0}));
  const Probe& probe = *ball.GetComponent<Probe>();
  EXPECT_TRUE(probe.boundAtAwake);  // Awake ran inside Instantiate, after binding
  EXPECT_EQ(probe.target.Get(), &ball);

  // Without a pose the prefab's own local pose is kept.
  GameObject& second = Instantiate(Template::Prefab("ball"));
  EXPECT_TRUE(Near(second.transform().position(), {0, 1, 0}));
  EXPECT_NE(&second, &ball);
}

TEST_F(InstantiateTest, InlineTemplateFromAFieldBindsItsOwnReferences) {
  SceneLoader::LoadScene(world(), "scenes/02_Stage.json");
  const Template spawn = Find("Goal").GetComponent<Probe>()->spawn;
  ASSERT_TRUE(spawn.description);

  // glm::quat takes w first, so (1, 0, 0, 0) is no rotation.
  GameObject& first = Instantiate(spawn, {0, 0, 0}, glm::quat(1, 0, 0, 0));
  GameObject& second = Instantiate(spawn, {5, 0, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(first.name(), "Confetti");
  // Both instances come from one template, yet each target must be the instance's own child, not
  // the other's.
  EXPECT_EQ(first.GetComponent<Probe>()->target.Get(), &first.transform().GetChild(0).gameObject());
  EXPECT_EQ(second.GetComponent<Probe>()->target.Get(), &second.transform().GetChild(0).gameObject());
  EXPECT_TRUE(Near(second.transform().GetChild(0).position(), {5, 1, 0}));
}

TEST_F(InstantiateTest, EmptyOrBrokenTemplatesThrow) {
  EXPECT_THROW(Instantiate(Template{}), MissingReferenceError);
  const Template broken =
      Template::Inline(nlohmann::json::parse(R"({"components": [{"type": "Nope"}]})"), "spawner");
  try {
    Instantiate(broken);
    ADD_FAILURE() << "built without an error";
  } catch (const LoadError& e) {
    EXPECT_EQ(std::string(e.what()),
              R"(spawner: object "GameObject", component "Nope": unknown component type)");
  }
}

}  // namespace
}  // namespace ck::test
