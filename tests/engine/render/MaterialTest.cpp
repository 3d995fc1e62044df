/*
 * Covers what a mesh renderer draws with: materials, meshes, bounds and textures. Renderers can
 * share one material until a caller asks for a renderer's own, which makes a copy that is then
 * changed apart from the rest. Built-in meshes and textures are looked up by name and handed out
 * as shared objects, and pictures on disk are found through the asset roots and kept in a cache
 * that must be cleared when the roots change.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/Textures.h"
#include "engine/scene/Assets.h"

namespace ck {
namespace {

class MaterialTest : public ::testing::Test {
 protected:
  MeshRenderer& MakeRenderer(const char* name) {
    return engine.world().CreateObject(name).AddComponent<MeshRenderer>();
  }
  Engine engine;
};

TEST_F(MaterialTest, OwnInstanceLeavesOtherRenderersAlone) {
  auto belt =
      std::make_shared<Material>(Material::Desc{.color = Color(0.2f, 0.2f, 0.2f), .texture = "Stripes"});
  MeshRenderer& a = MakeRenderer("BeltA");
  MeshRenderer& b = MakeRenderer("BeltB");
  a.SetSharedMaterial(belt);
  b.SetSharedMaterial(belt);

  // Asking for material() is what splits the renderer from the shared one, so merely calling it
  // changes what sharedMaterial() returns afterwards.
  Material& own = a.material();
  EXPECT_NE(&own, belt.get());
  EXPECT_EQ(&a.material(), &own) << "the instance is made once and kept";
  EXPECT_EQ(a.sharedMaterial().get(), &own) << "the renderer now draws its own instance";
  EXPECT_EQ(own.mainTexture(), belt->mainTexture()) << "the copy keeps the picture";

  own.SetMainTextureOffset({0.5f, 0.5f});
  own.SetColor(Color::White());
  // The offset and color set on a's copy must not show through b, which still points at belt.
  EXPECT_EQ(b.sharedMaterial()->mainTextureOffset(), glm::vec2(0.0f));
  EXPECT_EQ(b.sharedMaterial()->color(), Color(0.2f, 0.2f, 0.2f));

  // Changing the shared material reaches every renderer still sharing it, but not the instance.
  belt->SetColor(Color(1, 0, 0));
  EXPECT_EQ(b.sharedMaterial()->color(), Color(1, 0, 0));
  EXPECT_EQ(a.material().color(), Color::White());
}

TEST_F(MaterialTest, RendererWithoutAFileBuildsADefaultBoxAndMaterial) {
  MeshRenderer& r = MakeRenderer("Plain");
  ASSERT_NE(r.mesh(), nullptr);
  EXPECT_EQ(r.mesh()->name(), "Box");
  ASSERT_NE(r.sharedMaterial(), nullptr);
  EXPECT_FALSE(r.hasOwnMaterial());
  // A failed lookup returns false and leaves the current mesh in place, so the renderer still has
  // something to draw.
  EXPECT_FALSE(r.SetMesh("NoSuchMesh"));
  EXPECT_EQ(r.mesh()->name(), "Box");
}

TEST_F(MaterialTest, BoundsFollowPositionRotationAndScale) {
  MeshRenderer& r = MakeRenderer("Goal");
  Transform& t = r.transform();
  t.SetPosition({1, 2, 3});
  // The default mesh is a unit box, so the scale is also the expected size of the bounds.
  t.SetLocalScale({4, 2, 1});
  EXPECT_EQ(r.bounds().center, glm::vec3(1, 2, 3));
  EXPECT_NEAR(r.bounds().size().x, 4, 1e-4);
  EXPECT_NEAR(r.bounds().size().y, 2, 1e-4);
  // A quarter turn about y swaps the footprint's x and z.
  t.SetEulerAngles({0, 90, 0});
  EXPECT_NEAR(r.bounds().size().x, 1, 1e-4);
  EXPECT_NEAR(r.bounds().size().z, 4, 1e-4);
  // An eighth turn widens the box to hold the corners.
  t.SetLocalScale({1, 1, 1});
  t.SetEulerAngles({0, 45, 0});
  // The bounds stay aligned to the axes: a unit square turned by 45 degrees spans cos 45 + sin 45
  // = 1.414 along x.
  EXPECT_NEAR(r.bounds().size().x, std::sqrt(2.0f), 1e-4);
}

TEST(PrimitivesTest, EveryPrimitiveIsClosedAroundItsNominalSize) {
  struct Case {
    const char* name;
    glm::vec3 size;
  };
  // Full extents, not half extents. Plane, Quad and GoalNet are flat, so one axis is 0.
  const Case cases[] = {{"Box", {1, 1, 1}},     {"Sphere", {1, 1, 1}}, {"Cylinder", {1, 2, 1}},
                        {"Capsule", {1, 2, 1}}, {"Cone", {1, 1, 1}},   {"Torus", {1.3f, 0.3f, 1.3f}},
                        {"Plane", {10, 0, 10}}, {"Quad", {1, 1, 0}},   {"GoalNet", {1.024f, 1.024f, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mesh = Mesh::Primitive(c.name);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(Mesh::Primitive(c.name), mesh) << "primitives are shared";
    // Indices are read in threes below, so a leftover one would run past the end.
    EXPECT_EQ(mesh->indices().size() % 3, 0u);
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(mesh->bounds().size()[axis], c.size[axis], 1e-3);
    EXPECT_NEAR(glm::length(mesh->bounds().center), 0, 1e-3);
    // Every triangle faces where its normals point (the winding decides which side is culled).
    for (std::size_t i = 0; i < mesh->indices().size(); i += 3) {
      const Vertex& a = mesh->vertices()[mesh->indices()[i]];
      const Vertex& b = mesh->vertices()[mesh->indices()[i + 1]];
      const Vertex& d = mesh->vertices()[mesh->indices()[i + 2]];
      // The cross product gives the side the winding faces. The small negative limit lets rounding
      // through, and a triangle with no area gives 0 and passes.
      EXPECT_GE(glm::dot(glm::cross(b.position - a.position, d.position - a.position), a.normal), -1e-6f);
    }
  }
  // Names are case sensitive: "Box" exists, "box" does not.
  EXPECT_EQ(Mesh::Primitive("box"), nullptr);
}

TEST(TexturesTest, PatternsAreSharedAndUnknownNamesAreNull) {
  for (std::string_view name : Textures::ProceduralNames()) {
    auto t = Textures::Get(name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_EQ(Textures::Get(name), t);
    // Four bytes per texel, with no padding between rows.
    EXPECT_EQ(t->pixels().size(), static_cast<std::size_t>(t->width() * t->height() * 4));
  }
  EXPECT_EQ(Textures::Get("NoSuchPicture"), nullptr);
}

TEST(TexturesTest, PicturesComeFromTheTexturesFolderTopRowFirst) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "ck_render_textures";
  std::filesystem::create_directories(root / "textures");
  // 1 x 2 picture: red on top, blue below (At() counts rows from the bottom).
  RgbaImage flag{1, 2, {255, 0, 0, 255, 0, 0, 255, 255}};
  ASSERT_TRUE(flag.SavePng((root / "textures" / "Flag.png").string()));
  EXPECT_EQ(flag.At(0, 1), Color(1, 0, 0));
  Assets::SetRoots({root});
  // Without this, an earlier lookup of the same name could answer in place of the folder just set.
  Textures::ClearCache();
  auto texture = Textures::Get("Flag");
  // The roots, cache and folder are restored before the assertions, because a failed ASSERT
  // returns at once and would skip the cleanup.
  Assets::ResetRoots();
  Textures::ClearCache();
  std::filesystem::remove_all(root);
  ASSERT_NE(texture, nullptr);
  ASSERT_EQ(texture->size(), glm::ivec2(1, 2));
  EXPECT_EQ(texture->pixels()[0], 255) << "first texel row is the top of the picture";
  // The second texel starts at byte 4 and its blue channel is 2 further on, so byte 6 is the blue
  // of the lower row.
  EXPECT_EQ(texture->pixels()[6], 255);
}

}  // namespace
}  // namespace ck
