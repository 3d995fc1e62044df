#pragma once

#include <cstdint>

#include "engine/render/Renderer.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/Program.h"

namespace ck {

/// The device objects of one graphics context: the programs, the instance and sprite buffers, and the
/// shadow map. Made again when the renderer meets a new device.
struct Renderer::Gpu {
  std::uint64_t serial = 0;
  bool ok = false;
  detail::Program mesh, depth, sky, sprite;
  GLuint instanceVbo = 0, spriteVao = 0, spriteVbo = 0, emptyVao = 0;
  GLuint shadowFbo = 0, shadowTexture = 0;

  explicit Gpu(std::uint64_t deviceSerial);
  ~Gpu();
};

}  // namespace ck
