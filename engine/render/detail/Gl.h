#pragma once

// OpenGL 3.3 core entry points, loaded through SDL once a context exists, or in the browser the
// OpenGL ES 3.0 (WebGL 2) functions Emscripten links directly. Only render .cpp files include this
// header; every function is called by its usual gl name inside namespace ck::gl, and the few desktop
// calls ES lacks are mapped onto their ES forms.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <GL/glcorearb.h>
#endif

namespace ck::gl {

#define CK_GL_FUNCTIONS(X)                                         \
  X(PFNGLGETSTRINGPROC, glGetString)                               \
  X(PFNGLGETERRORPROC, glGetError)                                 \
  X(PFNGLGETINTEGERVPROC, glGetIntegerv)                           \
  X(PFNGLVIEWPORTPROC, glViewport)                                 \
  X(PFNGLSCISSORPROC, glScissor)                                   \
  X(PFNGLENABLEPROC, glEnable)                                     \
  X(PFNGLDISABLEPROC, glDisable)                                   \
  X(PFNGLCLEARPROC, glClear)                                       \
  X(PFNGLCLEARCOLORPROC, glClearColor)                             \
  X(PFNGLBLENDFUNCPROC, glBlendFunc)                               \
  X(PFNGLBLENDFUNCSEPARATEPROC, glBlendFuncSeparate)               \
  X(PFNGLDEPTHMASKPROC, glDepthMask)                               \
  X(PFNGLDEPTHFUNCPROC, glDepthFunc)                               \
  X(PFNGLCULLFACEPROC, glCullFace)                                 \
  X(PFNGLFRONTFACEPROC, glFrontFace)                               \
  X(PFNGLCOLORMASKPROC, glColorMask)                               \
  X(PFNGLPOLYGONOFFSETPROC, glPolygonOffset)                       \
  X(PFNGLPIXELSTOREIPROC, glPixelStorei)                           \
  X(PFNGLREADPIXELSPROC, glReadPixels)                             \
  X(PFNGLREADBUFFERPROC, glReadBuffer)                             \
  X(PFNGLFINISHPROC, glFinish)                                     \
  X(PFNGLFLUSHPROC, glFlush)                                       \
  X(PFNGLGENTEXTURESPROC, glGenTextures)                           \
  X(PFNGLDELETETEXTURESPROC, glDeleteTextures)                     \
  X(PFNGLBINDTEXTUREPROC, glBindTexture)                           \
  X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                             \
  X(PFNGLTEXSUBIMAGE2DPROC, glTexSubImage2D)                       \
  X(PFNGLTEXPARAMETERIPROC, glTexParameteri)                       \
  X(PFNGLACTIVETEXTUREPROC, glActiveTexture)                       \
  X(PFNGLGENERATEMIPMAPPROC, glGenerateMipmap)                     \
  X(PFNGLGENBUFFERSPROC, glGenBuffers)                             \
  X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                       \
  X(PFNGLBINDBUFFERPROC, glBindBuffer)                             \
  X(PFNGLBUFFERDATAPROC, glBufferData)                             \
  X(PFNGLBUFFERSUBDATAPROC, glBufferSubData)                       \
  X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                   \
  X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)             \
  X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                   \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray)   \
  X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, glDisableVertexAttribArray) \
  X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)           \
  X(PFNGLVERTEXATTRIBDIVISORPROC, glVertexAttribDivisor)           \
  X(PFNGLDRAWARRAYSPROC, glDrawArrays)                             \
  X(PFNGLDRAWELEMENTSPROC, glDrawElements)                         \
  X(PFNGLDRAWELEMENTSINSTANCEDPROC, glDrawElementsInstanced)       \
  X(PFNGLCREATESHADERPROC, glCreateShader)                         \
  X(PFNGLSHADERSOURCEPROC, glShaderSource)                         \
  X(PFNGLCOMPILESHADERPROC, glCompileShader)                       \
  X(PFNGLGETSHADERIVPROC, glGetShaderiv)                           \
  X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)                 \
  X(PFNGLDELETESHADERPROC, glDeleteShader)                         \
  X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                       \
  X(PFNGLATTACHSHADERPROC, glAttachShader)                         \
  X(PFNGLLINKPROGRAMPROC, glLinkProgram)                           \
  X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                         \
  X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)               \
  X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                       \
  X(PFNGLUSEPROGRAMPROC, glUseProgram)                             \
  X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)             \
  X(PFNGLUNIFORM1IPROC, glUniform1i)                               \
  X(PFNGLUNIFORM1FPROC, glUniform1f)                               \
  X(PFNGLUNIFORM2FPROC, glUniform2f)                               \
  X(PFNGLUNIFORM3FPROC, glUniform3f)                               \
  X(PFNGLUNIFORM4FPROC, glUniform4f)                               \
  X(PFNGLUNIFORMMATRIX4FVPROC, glUniformMatrix4fv)                 \
  X(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)                   \
  X(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers)             \
  X(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                   \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, glFramebufferTexture2D)         \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, glFramebufferRenderbuffer)   \
  X(PFNGLGENRENDERBUFFERSPROC, glGenRenderbuffers)                 \
  X(PFNGLDELETERENDERBUFFERSPROC, glDeleteRenderbuffers)           \
  X(PFNGLBINDRENDERBUFFERPROC, glBindRenderbuffer)                 \
  X(PFNGLRENDERBUFFERSTORAGEPROC, glRenderbufferStorage)           \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, glCheckFramebufferStatus)     \
  X(PFNGLBLITFRAMEBUFFERPROC, glBlitFramebuffer)

#ifdef __EMSCRIPTEN__
#define CK_GL_DECLARE(type, name) using ::name;
CK_GL_FUNCTIONS(CK_GL_DECLARE)
#undef CK_GL_DECLARE
inline void glDrawBuffer(GLenum buffer) { glDrawBuffers(1, &buffer); }
inline void glClearDepth(double depth) { glClearDepthf(static_cast<float>(depth)); }
#else
// Desktop only: ES has glDrawBuffers and glClearDepthf instead.
#define CK_GL_DESKTOP_FUNCTIONS(X)     \
  X(PFNGLDRAWBUFFERPROC, glDrawBuffer) \
  X(PFNGLCLEARDEPTHPROC, glClearDepth)
#define CK_GL_DECLARE(type, name) extern type name;
CK_GL_FUNCTIONS(CK_GL_DECLARE)
CK_GL_DESKTOP_FUNCTIONS(CK_GL_DECLARE)
#undef CK_GL_DECLARE
#endif

/// The line every shader source starts with: GLSL 3.30 core on the desktop, GLSL ES 3.00 with high
/// precision in the browser. Shader sources carry no version line of their own.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kShaderHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
#else
inline constexpr const char* kShaderHeader = "#version 330 core\n";
#endif

/// Loads every entry point with `getProc`; false (and the first missing name in `missing`) when one is
/// absent. In the browser the functions are linked already and this only returns true.
bool Load(void* (*getProc)(const char*), const char** missing);

}  // namespace ck::gl
