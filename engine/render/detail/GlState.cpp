/*
 * Takes a snapshot of OpenGL state and writes it back later. Capture reads the values from the
 * current context, and Restore sends the stored ones to whichever context is current then, so both
 * need the same one. Restore does not change the snapshot, which can therefore be applied more
 * than once. A new field has to be handled in both functions, or it is compared by the defaulted
 * equality without being put back.
 */
#include "engine/render/detail/GlState.h"

namespace ck::detail {

using namespace gl;

namespace {

void SetEnabled(GLenum cap, GLboolean on) {
  if (on)
    glEnable(cap);
  else
    glDisable(cap);
}

}  // namespace

GlState GlState::Capture() {
  GlState s;
  glGetIntegerv(GL_VIEWPORT, s.viewport.data());
  glGetIntegerv(GL_SCISSOR_BOX, s.scissorBox.data());
  glGetIntegerv(GL_ACTIVE_TEXTURE, &s.activeTexture);
  for (int unit = 0; unit < 2; ++unit) {
    // The 2D binding query answers for the active unit only, so each unit has to be selected
    // first. That is why the active unit was saved before this loop.
    glActiveTexture(GL_TEXTURE0 + unit);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.textures[unit]);
  }
  // Undoes the loop's own switching, so that capturing leaves the context as it was.
  glActiveTexture(s.activeTexture);
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &s.framebuffer);
  glGetIntegerv(GL_RENDERBUFFER_BINDING, &s.renderbuffer);
  glGetIntegerv(GL_CURRENT_PROGRAM, &s.program);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &s.vertexArray);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &s.arrayBuffer);
  glGetIntegerv(GL_DEPTH_FUNC, &s.depthFunc);
  glGetIntegerv(GL_FRONT_FACE, &s.frontFace);
  glGetIntegerv(GL_CULL_FACE_MODE, &s.cullFace);
  glGetIntegerv(GL_BLEND_SRC_RGB, &s.blendSrcRgb);
  glGetIntegerv(GL_BLEND_DST_RGB, &s.blendDstRgb);
  glGetIntegerv(GL_BLEND_SRC_ALPHA, &s.blendSrcAlpha);
  glGetIntegerv(GL_BLEND_DST_ALPHA, &s.blendDstAlpha);
  glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &s.offsetFactor);
  glGetFloatv(GL_POLYGON_OFFSET_UNITS, &s.offsetUnits);
  glGetBooleanv(GL_DEPTH_WRITEMASK, &s.depthMask);
  s.blend = glIsEnabled(GL_BLEND);
  s.depthTest = glIsEnabled(GL_DEPTH_TEST);
  s.cull = glIsEnabled(GL_CULL_FACE);
  s.scissor = glIsEnabled(GL_SCISSOR_TEST);
  s.polygonOffset = glIsEnabled(GL_POLYGON_OFFSET_FILL);
  return s;
}

void GlState::Restore() const {
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(renderbuffer));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
  for (int unit = 0; unit < 2; ++unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textures[unit]));
  }
  // Has to follow the loop above, which leaves unit 1 active.
  glActiveTexture(static_cast<GLenum>(activeTexture));
  glUseProgram(static_cast<GLuint>(program));
  glBindVertexArray(static_cast<GLuint>(vertexArray));
  // The array buffer binding is not part of the vertex array object, so binding the vertex array
  // does not bring it back.
  glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
  glDepthFunc(static_cast<GLenum>(depthFunc));
  glFrontFace(static_cast<GLenum>(frontFace));
  glCullFace(static_cast<GLenum>(cullFace));
  // Colour and alpha factors are restored separately because they may differ; glBlendFunc would
  // force one pair on both.
  glBlendFuncSeparate(static_cast<GLenum>(blendSrcRgb), static_cast<GLenum>(blendDstRgb),
                      static_cast<GLenum>(blendSrcAlpha), static_cast<GLenum>(blendDstAlpha));
  glPolygonOffset(offsetFactor, offsetUnits);
  glDepthMask(depthMask);
  SetEnabled(GL_BLEND, blend);
  SetEnabled(GL_DEPTH_TEST, depthTest);
  SetEnabled(GL_CULL_FACE, cull);
  SetEnabled(GL_SCISSOR_TEST, scissor);
  SetEnabled(GL_POLYGON_OFFSET_FILL, polygonOffset);
}

}  // namespace ck::detail
