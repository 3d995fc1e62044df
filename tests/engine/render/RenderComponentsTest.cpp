/*
 * Loads small JSON scenes and checks that each field lands in the right render component.
 * Component types are first registered by name, then the scene loader creates objects and fills
 * their fields, and tests fetch components by object path to compare them. Bad values must raise a
 * LoadError that points to the field and the object. The last test reads a list of materials
 * straight through the field codec, with no scene or engine.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialField.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"

namespace ck {
namespace {

class RenderComponentsTest : public ::testing::Test {
 protected:
  // Must come before Load, which finds component types by the names in the JSON. The registry is a
  // single shared instance, so registering again for the next test has to work.
  void SetUp() override { RegisterRenderComponents(ComponentRegistry::Instance()); }

  void Load(const char* text) {
    // The text is parsed here, so malformed JSON fails before the loader is reached.
    SceneLoader::LoadScene(engine.world(), nlohmann::json::parse(text), "stage.json");
  }
  template <class T>
  T& Get(const char* path) {
    GameObject* o = engine.world().Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o->GetComponent<T>();
  }

  Engine engine;
};

TEST_F(RenderComponentsTest, SceneFieldsReachTheComponents) {
  Load(R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [
      {"type": "Camera", "fov": 45, "near": 0.5, "far": 200, "skyTop": "#3080FF", "depth": 1}]},
    {"name": "Sun", "components": [{"type": "Light", "direction": [0, -1, 1], "intensity": 0.7, "ambient": [0.5, 0.5, 0.5]}]},
    {"name": "Belt", "components": [{"type": "MeshRenderer", "mesh": "Box", "color": [0.2, 0.2, 0.2],
      "texture": "Stripes", "tiling": [4, 1], "offset": [0.5, 0], "castShadow": false}]},
    {"name": "Fuse", "components": [{"type": "LineRenderer", "points": [[0, 0, 0], [1, 0, 0]], "width": 0.05}]},
    {"name": "Streak", "components": [{"type": "TrailRenderer", "time": 0.3, "width": 0.2}]},
    {"name": "Confetti", "components": [{"type": "ParticleSystem", "playOnAwake": false, "shape": "Box",
      "renderMode": "Confetti", "startSpeed": [2, 4], "startLifetime": 3, "bursts": [{"time": 0, "count": 40}],
      "startColors": [[1, 0, 0], "#00FF00"], "layer": 5}]}
  ]})");

  // Found through the "MainCamera" tag in the scene, not through the object's name.
  Camera* main = Camera::main();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->fieldOfView, 45);
  EXPECT_EQ(main->farClipPlane, 200);
  // The scene gives skyTop but says nothing about clear flags, and the camera still ends up on
  // Sky.
  EXPECT_EQ(main->clearFlags, Camera::ClearFlags::Sky);
  // The last two hex digits, FF, are 255 / 255 = 1.0 in blue.
  EXPECT_NEAR(main->skyTop.b, 1.0f, 1e-6);
  EXPECT_FLOAT_EQ(Get<Light>("Sun").intensity, 0.7f);

  MeshRenderer& belt = Get<MeshRenderer>("Belt");
  EXPECT_FALSE(belt.castShadow);
  // Mesh and texture are given as names in the scene and arrive as loaded objects.
  EXPECT_EQ(belt.mesh()->name(), "Box");
  const Material& look = *belt.sharedMaterial();
  EXPECT_EQ(look.color(), Color(0.2f, 0.2f, 0.2f));
  ASSERT_NE(look.mainTexture(), nullptr);
  EXPECT_EQ(look.mainTexture()->name(), "Stripes");
  EXPECT_EQ(look.mainTextureScale(), glm::vec2(4, 1));
  EXPECT_EQ(look.mainTextureOffset(), glm::vec2(0.5f, 0));

  EXPECT_EQ(Get<LineRenderer>("Fuse").positionCount(), 2);
  EXPECT_FLOAT_EQ(Get<TrailRenderer>("Streak").time, 0.3f);
  ParticleSystem& confetti = Get<ParticleSystem>("Confetti");
  EXPECT_EQ(confetti.shape, ParticleSystem::Shape::Box);
  // A single number fills both ends of a range, so 3 becomes (3, 3), while startSpeed in the same
  // scene uses the pair form.
  EXPECT_EQ(confetti.startLifetime, glm::vec2(3, 3));
  ASSERT_EQ(confetti.bursts.size(), 1u);
  EXPECT_EQ(confetti.bursts[0].count, 40);
  // One color is written as an array and the other as hex text; a list may mix both forms.
  EXPECT_EQ(confetti.startColors.size(), 2u);
  EXPECT_EQ(confetti.layer, 5);
  // The false given for playOnAwake must take effect before the component would start itself.
  EXPECT_FALSE(confetti.isPlaying());
}

TEST_F(RenderComponentsTest, BadValuesNameTheirField) {
  struct Case {
    const char* component;
    const char* expected;
  };
  // The expected text is a part of the message, so wording around it can change without breaking a
  // case.
  const Case cases[] = {
      {R"({"type": "MeshRenderer", "mesh": "Teapot"})", "field \"mesh\": no mesh named \"Teapot\""},
      {R"({"type": "MeshRenderer", "material": {"colour": [1, 0, 0]}})",
       "unknown material member \"colour\""},
      {R"({"type": "ParticleSystem", "shape": "Donut"})", "field \"shape\""},
      {R"({"type": "Camera", "fov": "wide"})", "field \"fov\""},
  };
  for (const Case& c : cases) {
    // Wraps the component in the smallest scene that can hold it, on an object named "Thing" for
    // the message check below.
    const std::string scene =
        std::string(R"({"objects": [{"name": "Thing", "components": [)") + c.component + "]}]}";
    try {
      Load(scene.c_str());
      // Reached only if Load did not throw, which would mean that the bad value was accepted.
      ADD_FAILURE() << "loaded " << c.component;
    } catch (const LoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
      // The message must name the object too, so that the faulty entry can be found in a large
      // scene.
      EXPECT_NE(std::string(e.what()).find("\"Thing\""), std::string::npos) << e.what();
    }
  }
}

TEST(MaterialFieldTest, EachListEntryIsItsOwnMaterial) {
  ReadContext ctx("balls.json");
  std::vector<std::shared_ptr<Material>> materials;
  // The first entry is a bare color and the second an object with members; both forms give a full
  // material.
  FieldCodec<std::vector<std::shared_ptr<Material>>>::Read(
      nlohmann::json::parse(R"([[1, 0, 0], {"color": "#0000FF", "unlit": true}])"), materials, ctx);
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_EQ(materials[0]->color(), Color(1, 0, 0));
  EXPECT_TRUE(materials[1]->unlit());
  // Compares pointers, so even two equal looks would have to be separate objects that can be
  // changed on their own.
  EXPECT_NE(materials[0], materials[1]);
}

}  // namespace
}  // namespace ck
