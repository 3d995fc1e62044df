/*
 * Creates and frees the GL objects that belong to one graphics context. The constructor needs that
 * context current: it builds the programs, then the sprite vertex layout, then a framebuffer with
 * only a depth texture. It keeps the device's serial, which the destructor compares with the
 * current device to choose between deleting the objects and just forgetting them.
 */
#include "engine/render/detail/RendererGpu.h"

#include <cstddef>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/detail/FramePass.h"
#include "engine/render/detail/Geometry.h"

namespace ck {

using namespace gl;
using detail::kShadowSize;
using detail::SpriteVertex;

Renderer::Gpu::Gpu(std::uint64_t deviceSerial) : serial(deviceSerial) {
  // The chain stops at the first program that fails, leaving `ok` false and the later ones
  // unbuilt. The buffers and the shadow map below are created either way.
  ok = mesh.Build("mesh", detail::Shaders::MeshVertex(), detail::Shaders::MeshFragment()) &&
       depth.Build("depth", detail::Shaders::DepthVertex(), detail::Shaders::DepthFragment()) &&
       sky.Build("sky", detail::Shaders::SkyVertex(), detail::Shaders::SkyFragment()) &&
       sprite.Build("sprite", detail::Shaders::SpriteVertex(), detail::Shaders::SpriteFragment());
  glGenBuffers(1, &instanceVbo);
  glGenVertexArrays(1, &emptyVao);
  glGenVertexArrays(1, &spriteVao);
  glGenBuffers(1, &spriteVbo);
  // The vertex array records, for each attribute, the buffer bound when glVertexAttribPointer is
  // called, so both binds must come before the pointers.
  glBindVertexArray(spriteVao);
  glBindBuffer(GL_ARRAY_BUFFER, spriteVbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                        reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                        reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                        reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
  glBindVertexArray(0);

  glGenTextures(1, &shadowTexture);
  glBindTexture(GL_TEXTURE_2D, shadowTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);  // the one depth upload WebGL 2 takes too
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &shadowFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
  // There is no colour attachment to draw to or read from; some GL versions call such a
  // framebuffer incomplete unless both are set to none.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Renderer::Gpu::~Gpu() {
  const GraphicsDevice* device = GraphicsDevice::Current();
  // GL names are plain integers that another context may use for its own objects, so deleting them
  // there could destroy something unrelated.
  if (!device || device->serial() != serial) {
    // The context that owned these is gone, and them with it.
    mesh.Abandon();
    depth.Abandon();
    sky.Abandon();
    sprite.Abandon();
    return;
  }
  // The programs are missing here because they are members, whose own destructors run after this
  // body.
  glDeleteBuffers(1, &instanceVbo);
  glDeleteBuffers(1, &spriteVbo);
  glDeleteVertexArrays(1, &spriteVao);
  glDeleteVertexArrays(1, &emptyVao);
  glDeleteFramebuffers(1, &shadowFbo);
  glDeleteTextures(1, &shadowTexture);
}

}  // namespace ck
