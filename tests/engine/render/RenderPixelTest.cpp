/*
 * Draws small scenes into an off-screen device and compares single pixels with the colours
 * expected there. A test builds its world with MakeCamera and MakeMesh, runs one engine frame
 * through Draw, which returns the device's pixels, and asks PixelOf which pixel a world point
 * lands on, so projection and drawing are checked against each other. The engine and its renderer
 * are new for each fixture test, while the device and the static Screen settings outlive it, so a
 * test that resizes the device must put the size back. If the device cannot be opened, the
 * fixture's tests are skipped. The last test uses no fixture and asks for a window instead.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "tests/support/OffscreenDevice.h"

namespace ck {
namespace {

// The device is opened and Screen is set with this same size, so that a projected point can index
// the image read back.
constexpr int kWidth = 180, kHeight = 320;
const Color kBackground(0.1f, 0.2f, 0.3f);

// Renders small fixture scenes off-screen and checks the pixels where things must be.
class RenderPixelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { device_.Open(kWidth, kHeight); }
  static void TearDownTestSuite() { device_.Close(); }

  void SetUp() override {
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so no test meets the
    // null renderer_ or a device that did not open.
    if (!device_) GTEST_SKIP() << device_.skipReason();
    Screen::SetSize(kWidth, kHeight);
    renderer_ = &engine_.AddSubsystem(std::make_unique<Renderer>(device_.get()));
  }

  // Clears to the known kBackground, so a pixel of that colour means nothing was drawn there. The
  // reference lets a test change the camera before drawing and hand it to PixelOf afterwards.
  Camera& MakeCamera(const glm::vec3& position, const glm::vec3& euler = {0, 0, 0}) {
    GameObject& o = engine_.world().CreateObject("Main Camera");
    o.SetTag("MainCamera");
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(euler);
    Camera& c = o.AddComponent<Camera>();
    c.clearFlags = Camera::ClearFlags::SolidColor;
    c.backgroundColor = kBackground;
    return c;
  }

  // The mesh name also serves as the object's name, so several objects may share one. Each call
  // makes its own Material, so equal colours still come from separate material objects.
  MeshRenderer& MakeMesh(const char* mesh, const glm::vec3& position, const Color& color,
                         float scale = 1.0f) {
    GameObject& o = engine_.world().CreateObject(mesh);
    o.transform().SetPosition(position);
    o.transform().SetLocalScale(glm::vec3(scale));
    MeshRenderer& r = o.AddComponent<MeshRenderer>();
    r.SetMesh(mesh);
    auto material = std::make_shared<Material>();
    material->SetColor(color);
    r.SetSharedMaterial(material);
    return r;
  }

  // Every call advances the world by a sixtieth of a second and then reads the device, so changes
  // made to the scene between two calls show in the second image.
  RgbaImage Draw() {
    engine_.Frame(1.0 / 60);
    return device_->ReadPixels();
  }

  // The casts drop the fraction, so a point at x 90.7 samples column 90. The point must project
  // inside the image, as no bounds are checked here.
  static glm::ivec2 PixelOf(const Camera& camera, const glm::vec3& world) {
    const glm::vec3 p = camera.WorldToScreenPoint(world);
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
  }
  static Color At(const RgbaImage& image, glm::ivec2 p) { return image.At(p.x, p.y); }
  // Compares red, green and blue but not alpha. The default tolerance is two and a half 8-bit
  // steps: a channel of 0.1 is 25.5 steps, so storing it as 25 or 26 still matches.
  static bool Near(const Color& a, const Color& b, float eps = 2.5f / 255) {
    return std::abs(a.r - b.r) <= eps && std::abs(a.g - b.g) <= eps && std::abs(a.b - b.b) <= eps;
  }
  static float Brightness(const Color& c) { return c.r + c.g + c.b; }

  // One device serves the whole suite. engine_ goes away with each test's fixture, before
  // TearDownTestSuite closes the device, so the renderer does not outlive the device it was given.
  static inline test::OffscreenDevice device_;
  Engine engine_;
  Renderer* renderer_ = nullptr;
};

TEST_F(RenderPixelTest, BoxAndSphereAppearWhereTheCameraProjectsThem) {
  Camera& cam = MakeCamera({0, 0, -10});
  MakeMesh("Box", {-1.5f, 1.5f, 0}, Color(0.9f, 0.1f, 0.1f), 1.5f);
  MakeMesh("Sphere", {1.5f, -1.5f, 0}, Color(0.1f, 0.2f, 0.9f), 1.5f);
  const RgbaImage image = Draw();
  ASSERT_EQ(image.width, kWidth);
  ASSERT_EQ(image.height, kHeight);

  const Color box = At(image, PixelOf(cam, {-1.5f, 1.5f, 0}));
  const Color sphere = At(image, PixelOf(cam, {1.5f, -1.5f, 0}));
  // Lighting changes the exact shade, so the lit meshes are judged by which channel leads, with a
  // margin of 0.3, rather than by Near.
  EXPECT_GT(box.r, box.g + 0.3f) << "red box at the upper left";
  EXPECT_GT(box.r, box.b + 0.3f);
  EXPECT_GT(sphere.b, sphere.r + 0.3f) << "blue sphere at the lower right";
  // Across the diagonal, where nothing is, the background shows.
  EXPECT_TRUE(Near(At(image, PixelOf(cam, {1.5f, 1.5f, 0})), kBackground));
  EXPECT_TRUE(Near(At(image, PixelOf(cam, {-1.5f, -1.5f, 0})), kBackground));
  EXPECT_TRUE(Near(image.At(0, 0), kBackground));
  // A lit face is brighter than the unlit colour would be in shadowless ambient alone.
  EXPECT_GT(box.r, 0.5f);
}

TEST_F(RenderPixelTest, SkyGradientRunsFromBottomToTop) {
  Camera& cam = MakeCamera({0, 0, -10});
  cam.clearFlags = Camera::ClearFlags::Sky;
  cam.skyTop = Color(0, 0, 1);
  cam.skyBottom = Color(1, 1, 1);
  const RgbaImage image = Draw();
  EXPECT_TRUE(Near(image.At(kWidth / 2, kHeight - 1), Color(0, 0, 1), 0.02f));
  EXPECT_TRUE(Near(image.At(kWidth / 2, 0), Color(1, 1, 1), 0.02f));
  // Red falls from 1 at the bottom row to 0 at the top, so row 160 of 320 should hold about 0.5.
  // This also catches a sky that jumps between its two colours.
  EXPECT_NEAR(image.At(kWidth / 2, kHeight / 2).r, 0.5f, 0.03f);
}

TEST_F(RenderPixelTest, ObjectsCastShadowsOnTheGround) {
  Camera& cam = MakeCamera({0, 6, -8}, {35, 0, 0});
  GameObject& sun = engine_.world().CreateObject("Sun");
  Light& light = sun.AddComponent<Light>();
  // Straight down, so the shadow lands directly beneath the box. The box hangs above the plane and
  // the camera looks in at a slant, which leaves the ground below it in view.
  light.direction = {0, -1, 0};
  light.shadowStrength = 1.0f;
  MakeMesh("Plane", {0, 0, 0}, Color::White());
  MakeMesh("Box", {0, 1.5f, 0}, Color(0.9f, 0.6f, 0.1f));
  const RgbaImage image = Draw();
  const Color under = At(image, PixelOf(cam, {0, 0.01f, 0}));
  const Color open = At(image, PixelOf(cam, {2.5f, 0.01f, 0}));
  // Brightness is the sum of three channels and reaches 3, so a gap of 0.6 means 0.2 per channel
  // on average.
  EXPECT_LT(Brightness(under) + 0.6f, Brightness(open)) << "the ground right under the box is in its shadow";

  // Without the caster flag the ground is evenly lit.
  for (MeshRenderer* r : engine_.world().FindObjectsOfType<MeshRenderer>()) r->castShadow = false;
  // The box is still drawn, but without its shadow the same two ground points should match.
  const RgbaImage unshadowed = Draw();
  EXPECT_TRUE(Near(At(unshadowed, PixelOf(cam, {0, 0.01f, 0})),
                   At(unshadowed, PixelOf(cam, {2.5f, 0.01f, 0})), 0.03f));
}

TEST_F(RenderPixelTest, TextureOffsetOfAnInstanceMovesOnlyThatRenderersPicture) {
  Camera& cam = MakeCamera({0, 0, -10});
  const std::uint8_t texels[] = {255, 0, 0, 255, 0, 0, 255, 255};  // red then blue, left to right
  // Nearest keeps the two texels unmixed, and Repeat lets coordinates past 1 start over, which the
  // shifted quad needs.
  auto picture = Texture::FromPixels(2, 1, texels, Texture::Filter::Nearest, Texture::Wrap::Repeat);
  auto shared = std::make_shared<Material>();
  shared->SetMainTexture(picture);
  shared->SetUnlit(true);
  MeshRenderer& left = MakeMesh("Quad", {-2, 0, 0}, Color::White(), 3);
  MeshRenderer& right = MakeMesh("Quad", {2, 0, 0}, Color::White(), 3);
  left.SetSharedMaterial(shared);
  right.SetSharedMaterial(shared);
  // material() has to give this renderer a material of its own; were it the shared one, the left
  // quad would shift as well.
  right.material().SetMainTextureOffset({0.5f, 0});
  const RgbaImage image = Draw();
  // At scale 3 the left quad spans x -3.5 to -0.5, so -2.75 is a quarter of the way across, in the
  // red texel, and -1.25 three quarters, in the blue one. On the right quad the offset turns 0.25
  // into 0.75, which is blue, and 0.75 into 1.25, which repeats as 0.25, red.
  EXPECT_TRUE(Near(At(image, PixelOf(cam, {-2.75f, 0, 0})), Color(1, 0, 0))) << "untouched: red on its left";
  EXPECT_TRUE(Near(At(image, PixelOf(cam, {-1.25f, 0, 0})), Color(0, 0, 1)));
  EXPECT_TRUE(Near(At(image, PixelOf(cam, {1.25f, 0, 0})), Color(0, 0, 1))) << "shifted by half a repeat";
  EXPECT_TRUE(Near(At(image, PixelOf(cam, {2.75f, 0, 0})), Color(1, 0, 0)));
}

TEST_F(RenderPixelTest, ManyRenderersOfOneLookShareDrawCalls) {
  MakeCamera({0, 5, -20}, {15, 0, 0});
  // Objects from the first call stay in the world, so the second draw holds 4 + 96 = 100
  // renderers. MakeMesh gives each its own Material, so sharing draw calls has to go by equal
  // looks and not by the same material object.
  auto drawCallsFor = [&](int count) {
    for (int i = 0; i < count; ++i)
      MakeMesh(i % 2 ? "Box" : "Sphere", {(i % 10) - 5.0f, 0, (i / 10) * 1.5f}, Color(0.2f, 0.8f, 0.3f));
    Draw();
    return renderer_->drawCallsLastFrame();
  };
  const int few = drawCallsFor(4);
  const int many = drawCallsFor(96);
  EXPECT_EQ(few, many) << "drawing 100 renderers of two meshes costs what drawing 4 does";
  // The equality above would also hold for two equally large counts, so the number itself is
  // capped.
  EXPECT_LE(many, 6);
}

TEST_F(RenderPixelTest, CullingMaskAndLayersChooseWhatACameraDraws) {
  Camera& cam = MakeCamera({0, 0, -10});
  MeshRenderer& box = MakeMesh("Box", {0, 0, 0}, Color(1, 1, 0), 2);
  // An empty mask matches no layer, so the box must vanish although it is enabled and in view.
  cam.cullingMask = 0;
  EXPECT_TRUE(Near(At(Draw(), PixelOf(cam, {0, 0, 0})), kBackground));
  // The mask holds one bit per layer while a renderer's layer is an index: layer 5 matches bit 1
  // << 5, which is 32.
  cam.cullingMask = 1 << 5;
  box.layer = 5;
  EXPECT_FALSE(Near(At(Draw(), PixelOf(cam, {0, 0, 0})), kBackground));
  box.SetEnabled(false);
  EXPECT_TRUE(Near(At(Draw(), PixelOf(cam, {0, 0, 0})), kBackground));
}

TEST_F(RenderPixelTest, LinesAndParticlesDraw) {
  Camera& cam = MakeCamera({0, 0, -10});
  LineRenderer& line = engine_.world().CreateObject("Fuse").AddComponent<LineRenderer>();
  // Half the width lies on each side of y = 2, so the line covers 1.75 to 2.25 and the sample at
  // 2.5 falls outside it.
  line.width = 0.5f;
  line.color = Color(1, 1, 0);
  line.SetPositions({{-3, 2, 0}, {3, 2, 0}});

  ParticleSystem& sparks = engine_.world().CreateObject("Sparks").AddComponent<ParticleSystem>();
  // With automatic play off and no start speed, the emitted particles are the ones to be seen, and
  // they stay at the emitter while Draw advances time.
  sparks.playOnAwake = false;
  sparks.startSpeed = {0, 0};
  sparks.startSize = {1.5f, 1.5f};
  sparks.startColors = {Color(0, 1, 0)};
  sparks.transform().SetPosition({0, -2, 0});
  sparks.Emit(3);

  const RgbaImage image = Draw();
  EXPECT_TRUE(Near(At(image, PixelOf(cam, {0, 2, 0})), Color(1, 1, 0)));
  EXPECT_TRUE(Near(At(image, PixelOf(cam, {0, 2.5f, 0})), kBackground)) << "no wider than its width";
  EXPECT_TRUE(Near(At(image, PixelOf(cam, {0, -2, 0})), Color(0, 1, 0)));
}

TEST_F(RenderPixelTest, OverlayQuadsDrawOnTopWithTexturesAndClips) {
  MakeCamera({0, 0, -10});
  MakeMesh("Box", {0, 0, 0}, Color(1, 0, 0), 20);                    // fills the view
  const std::uint8_t texels[] = {255, 255, 255, 255, 0, 0, 0, 255};  // white, black
  auto picture = Texture::FromPixels(2, 1, texels, Texture::Filter::Nearest, Texture::Wrap::Clamp);
  // The callback runs during Draw and refers to locals such as picture, so frames may be drawn
  // only while this scope is alive.
  renderer_->SetOverlay([&](Draw2D& d) {
    d.Rect({10, 10}, {50, 50}, Color(0, 1, 0));
    d.Rect({60, 10}, {100, 50}, Color::White(), picture.get());
    // The clip ends at x 130 while the rectangle runs on to 170, so x 120 must be blue and x 150
    // must not.
    d.PushClip({{110, 10}, {130, 50}});
    d.Rect({110, 10}, {170, 50}, Color(0, 0, 1));
    d.PopClip();
  });
  const RgbaImage image = Draw();
  EXPECT_TRUE(Near(image.At(30, 30), Color(0, 1, 0)));
  EXPECT_TRUE(Near(image.At(65, 30), Color(1, 1, 1))) << "left half of the picture";
  EXPECT_TRUE(Near(image.At(95, 30), Color(0, 0, 0))) << "right half of the picture";
  EXPECT_TRUE(Near(image.At(120, 30), Color(0, 0, 1)));
  EXPECT_FALSE(Near(image.At(150, 30), Color(0, 0, 1))) << "clipped away";
  EXPECT_LE(renderer_->drawCallsLastFrame(), 2 + 3 + 1);
}

TEST_F(RenderPixelTest, ALandscapeTargetShowsThePortraitFrameBetweenBlackBars) {
  // The frame is 180 * 0.5625 = 101.25 wide, cut to 101, and starts at (320 - 101) / 2 = 109.5,
  // cut to 109. Columns 0 to 108 and 210 to 319 are the bars.
  Screen::SetLandscapeFrameAspect(0.5625f);
  device_->Resize(320, 180);  // the frame: 101 x 180 at x = 109
  ASSERT_EQ(Screen::width(), 101);
  ASSERT_EQ(Screen::frameX(), 109);
  MakeCamera({0, 0, -10});
  renderer_->SetOverlay([&](Draw2D& d) {
    d.PushClip({{0, 0}, {25, 180}});
    d.Rect({0, 0}, {50, 180}, Color(0, 0, 1));  // clipped to the frame's first quarter
    d.PopClip();
    d.Rect({25, 0}, {50, 180}, Color(0, 1, 0));
  });
  const RgbaImage image = Draw();
  // The image is already read, so both settings can go back before the pixel checks. SetUp resets
  // neither the frame aspect nor the device's size for the next test.
  Screen::SetLandscapeFrameAspect(0.0f);
  device_->Resize(kWidth, kHeight);
  ASSERT_EQ(image.width, 320);
  EXPECT_TRUE(Near(image.At(50, 90), Color(0, 0, 0))) << "left bar";
  EXPECT_TRUE(Near(image.At(300, 90), Color(0, 0, 0))) << "right bar";
  // Overlay positions count from the frame's left edge: 12 lies in the clipped blue part, 37 in
  // the green one, and 80 is past the overlay's end at 50.
  EXPECT_TRUE(Near(image.At(109 + 12, 90), Color(0, 0, 1))) << "the clip, moved with the frame";
  EXPECT_TRUE(Near(image.At(109 + 37, 90), Color(0, 1, 0))) << "the overlay, moved with the frame";
  EXPECT_TRUE(Near(image.At(109 + 80, 90), kBackground)) << "the camera fills the frame only";
}

TEST_F(RenderPixelTest, SavePngWritesTheFrame) {
  MakeCamera({0, 0, -10});
  // Puts a finished frame into the device for SavePng; the returned pixels are not needed.
  Draw();
  const std::string path = (std::filesystem::temp_directory_path() / "ck_render_test.png").string();
  ASSERT_TRUE(device_->SavePng(path));
  const RgbaImage back = RgbaImage::Load(path);
  // Deleted before the checks, so a failed assertion does not leave the file behind.
  std::remove(path.c_str());
  ASSERT_EQ(back.width, kWidth);
  ASSERT_EQ(back.height, kHeight);
  EXPECT_TRUE(Near(back.At(5, 5), kBackground));
}

TEST_F(RenderPixelTest, WithoutDrawingEachFrameOnlyRenderDraws) {
  Camera& cam = MakeCamera({0, 0, -10});
  // Leaves kBackground in the target, the colour that must still be there once frames stop
  // drawing.
  Draw();
  renderer_->SetDrawEachFrame(false);
  cam.backgroundColor = Color(0, 1, 0);
  EXPECT_TRUE(Near(Draw().At(5, 5), kBackground)) << "the frame drew nothing";
  // Called directly and read without Draw, so the new colour can come from Render alone and not
  // from another engine frame.
  renderer_->Render();
  EXPECT_TRUE(Near(device_->ReadPixels().At(5, 5), Color(0, 1, 0)));
}

TEST(GraphicsDeviceTest, WindowWithoutDisplayFailsWithOneLine) {
  // Tests run with the off-screen video driver: there is no display for a window.
  std::string error;
  // Failure shows as a null device with the reason in error, which must be a single line.
  auto device = GraphicsDevice::Create({.headless = false}, error);
  if (device) GTEST_SKIP() << "a display is available here";
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace ck
