// The warm-up: every program drawn once in each state its passes use, into a tiny target of its own, so
// the driver compiles the variants then (behind the splash) and not at the first frame that needs them.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/FramePass.h"
#include "engine/render/detail/GlState.h"
#include "engine/render/detail/RendererGpu.h"

namespace ck::detail {

using namespace gl;

namespace {

// The kinds of texture the passes sample: colour and coverage (font atlases), each wrap. Only linear
// filtering: nothing the engine or the game makes samples the nearest texel.
std::vector<std::shared_ptr<Texture>> SampleTextures() {
  const std::uint8_t rgba[4] = {255, 255, 255, 255}, alpha[1] = {255};
  std::vector<std::shared_ptr<Texture>> textures;
  for (Texture::Wrap wrap : {Texture::Wrap::Repeat, Texture::Wrap::Clamp}) {
    textures.push_back(Texture::FromPixels(1, 1, rgba, Texture::Filter::Linear, wrap));
    textures.push_back(Texture::FromCoverage(1, 1, alpha, Texture::Filter::Linear, wrap));
  }
  return textures;
}

}  // namespace

void FramePass::WarmUp() {
  const GlState saved = GlState::Capture();
  // The frame's own target formats (colour RGBA8, depth with stencil) and the shadow map's (depth only).
  GLuint fbo = 0, color = 0, depth = 0, shadowFbo = 0, shadowTexture = 0;
  glGenRenderbuffers(1, &color);
  glBindRenderbuffer(GL_RENDERBUFFER, color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  Renderer::Gpu::MakeDepthTarget(width_, shadowFbo, shadowTexture);

  const auto cube = Mesh::Primitive("Quad");
  Instance instance{};
  for (int k = 0; k < 4; ++k) instance.model[k][k] = 0.5f;
  instance.color = glm::vec4(1.0f);
  instance.uv = glm::vec4(1, 1, 0, 0);
  Upload({instance});
  const std::vector<SpriteVertex> triangle = {{{-1, -1, 0}, {0, 0}, glm::vec4(1)},
                                              {{3, -1, 0}, {2, 0}, glm::vec4(1)},
                                              {{-1, 3, 0}, {0, 2}, glm::vec4(1)}};
  const glm::mat4 identity(1.0f);

  // Shadow pass.
  glViewport(0, 0, width_, height_);
  glDisable(GL_SCISSOR_TEST);
  BeginDepthPass();
  if (cube) DrawInstances(*cube, 0, 1);
  glDisable(GL_POLYGON_OFFSET_FILL);

  // Camera pass: the sky, then meshes lit and unlit, opaque and blended, with each kind of texture.
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  gpu_.sky.Use();
  gpu_.sky.Set("uHeight", static_cast<float>(height_));
  glBindVertexArray(gpu_.emptyVao);
  Draw(GL_TRIANGLES, 0, 3);
  glClear(GL_DEPTH_BUFFER_BIT);

  const auto textures = SampleTextures();
  BeginMeshes(identity);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const bool blended : {false, true}) {
    // Culling on and off both draw: the one-sided quad may face either way.
    if (blended) {
      glEnable(GL_BLEND);
      glDisable(GL_CULL_FACE);
    } else {
      glDisable(GL_BLEND);
      glEnable(GL_CULL_FACE);
    }
    glDepthMask(blended ? GL_FALSE : GL_TRUE);
    for (const auto& texture : textures)
      for (const int unlit : {0, 1}) {
        gpu_.mesh.Set("uUnlit", unlit);
        gpu_.mesh.Set("uShadowOn", 1 - unlit);
        texture->Bind(0);
        if (cube) DrawInstances(*cube, 0, 1);
      }
  }

  // Lines, trails and particles (depth-tested, blended), then the overlay (no depth, clipped or not).
  glDisable(GL_CULL_FACE);
  gpu_.sprite.Use();
  gpu_.sprite.Set("uViewProj", identity);
  gpu_.sprite.Set("uTex", 0);
  UploadSprites(triangle);
  glBindVertexArray(gpu_.spriteVao);
  for (const bool overlay : {false, true}) {
    if (overlay)
      glDisable(GL_DEPTH_TEST);
    else
      glEnable(GL_DEPTH_TEST);
    for (const auto& texture : textures) {
      texture->Bind(0);
      Draw(GL_TRIANGLES, 0, 3);
    }
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 1);
  Draw(GL_TRIANGLES, 0, 3);
  // Finishing here makes the driver build what the draws need now, not when the next frame flushes.
  glFinish();

  saved.Restore();
  glDeleteFramebuffers(1, &fbo);
  glDeleteFramebuffers(1, &shadowFbo);
  glDeleteRenderbuffers(1, &color);
  glDeleteRenderbuffers(1, &depth);
  glDeleteTextures(1, &shadowTexture);
}

}  // namespace ck::detail
