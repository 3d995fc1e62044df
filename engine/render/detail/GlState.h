#pragma once

#include <array>

#include "engine/render/detail/Gl.h"

namespace ck::detail {

/// The part of the context's state the renderer's passes set: the target, viewport and scissor, the
/// depth, blend, cull and polygon-offset settings, the program, vertex array, array buffer, render buffer
/// and the textures of units 0 and 1. Captured before work that must leave no trace, put back after.
struct GlState {
  std::array<GLint, 4> viewport{}, scissorBox{};
  std::array<GLint, 2> textures{};
  GLint framebuffer = 0, renderbuffer = 0, program = 0, vertexArray = 0, arrayBuffer = 0, activeTexture = 0;
  GLint depthFunc = 0, frontFace = 0, cullFace = 0, blendSrcRgb = 0, blendDstRgb = 0, blendSrcAlpha = 0,
        blendDstAlpha = 0;
  GLfloat offsetFactor = 0, offsetUnits = 0;
  GLboolean blend = 0, depthTest = 0, cull = 0, scissor = 0, polygonOffset = 0, depthMask = 0;

  static GlState Capture();
  void Restore() const;
  bool operator==(const GlState&) const = default;
};

}  // namespace ck::detail
