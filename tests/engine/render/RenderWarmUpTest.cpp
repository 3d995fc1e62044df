/*
 * Checks that the renderer's warm-up, extra drawing done once for each set of device objects,
 * leaves no trace. The first test runs whole engine frames, counts the warm-ups and compares the
 * picture before and after. The second calls FramePass::WarmUp directly on its own Gpu and
 * compares the GL state captured on both sides of it. Both share one off-screen device and are
 * skipped when it cannot be opened.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/detail/FramePass.h"
#include "engine/render/detail/GlState.h"
#include "engine/render/detail/RendererGpu.h"
#include "tests/support/OffscreenDevice.h"

namespace ck {
namespace {

constexpr int kWidth = 90, kHeight = 160;

class RenderWarmUpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { device_.Open(kWidth, kHeight); }
  static void TearDownTestSuite() { device_.Close(); }
  void SetUp() override {
    if (!device_) GTEST_SKIP() << device_.skipReason();
    Screen::SetSize(kWidth, kHeight);
  }

  static test::OffscreenDevice device_;
};

test::OffscreenDevice RenderWarmUpTest::device_;

// A lit box and a blended one in front of a sky: the frame the warm-up follows must look like the next.
TEST_F(RenderWarmUpTest, RunsOncePerDeviceAndLeavesTheFrameAlone) {
  Engine engine;
  Renderer& renderer = engine.AddSubsystem(std::make_unique<Renderer>(device_.get()));
  GameObject& cam = engine.world().CreateObject("Main Camera");
  cam.transform().SetPosition({0, 0, -5});
  cam.AddComponent<Camera>().clearFlags = Camera::ClearFlags::Sky;
  for (const bool transparent : {false, true}) {
    GameObject& o = engine.world().CreateObject("Box");
    // The blended box stands nearer the camera, at z -1 against 0 with the camera at -5, so the
    // scene has both an opaque and a transparent draw.
    o.transform().SetPosition({transparent ? 0.4f : -0.4f, 0, transparent ? -1.0f : 0.0f});
    MeshRenderer& r = o.AddComponent<MeshRenderer>();
    r.SetMesh("Box");
    auto material = std::make_shared<Material>();
    material->SetColor(transparent ? Color(0.2f, 0.9f, 0.3f, 0.5f) : Color(0.9f, 0.3f, 0.2f));
    material->SetTransparent(transparent);
    r.SetSharedMaterial(material);
  }

  engine.Frame(1.0 / 60);
  EXPECT_EQ(renderer.warmUps(), 0);  // the first frame shows as soon as it can
  engine.Frame(1.0 / 60);
  EXPECT_EQ(renderer.warmUps(), 1);
  const RgbaImage warmed = device_->ReadPixels();
  engine.Frame(1.0 / 60);
  EXPECT_EQ(renderer.warmUps(), 1);
  // Nothing in the scene moves, so the frames must match byte for byte, with no tolerance.
  EXPECT_TRUE(device_->ReadPixels().pixels == warmed.pixels);

  // New device objects (as for a new device) are warmed up again, once.
  renderer.SetDevice(nullptr);
  renderer.SetDevice(device_.get());
  // The count goes from 1 to 2 on the second of these frames; the third shows that it stays there.
  for (int f = 0; f < 3; ++f) engine.Frame(1.0 / 60);
  EXPECT_EQ(renderer.warmUps(), 2);
}

TEST_F(RenderWarmUpTest, LeavesTheContextStateAsItFoundIt) {
  using namespace gl;
  Renderer::Gpu gpu(device_->serial());
  ASSERT_TRUE(gpu.ok);
  // Something other than what the warm-up sets or the defaults are.
  device_->BindTarget();
  glViewport(3, 5, 17, 19);
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 2, 3, 4);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_ONE, GL_ZERO, GL_ZERO, GL_ONE);
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_GREATER);
  glFrontFace(GL_CCW);
  glCullFace(GL_FRONT);
  glPolygonOffset(0.25f, 0.5f);
  gpu.sprite.Use();
  glBindVertexArray(gpu.spriteVao);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, gpu.shadowTexture);
  // Taken after the last change above, so the comparison covers the unusual values, including the
  // active texture unit and its binding.
  const detail::GlState before = detail::GlState::Capture();

  int drawCalls = 0;
  detail::FramePass(gpu, 0, 0, 4, 4, drawCalls).WarmUp();

  // Without any drawing the state check below would pass while proving nothing.
  EXPECT_GT(drawCalls, 0);
  EXPECT_TRUE(detail::GlState::Capture() == before);
  // GL keeps an error flag until it is read, so this also covers the set-up calls above.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace ck
