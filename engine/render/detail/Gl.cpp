/*
 * Defines the OpenGL function pointers that the header declares and fills them by name; on the
 * desktop Load must succeed before they are called.
 */
#include "engine/render/detail/Gl.h"

namespace ck::gl {

#ifdef __EMSCRIPTEN__
bool Load(void* (*)(const char*), const char**) { return true; }
#else
// The process-wide entry point table: one OpenGL library serves the whole run.
#define CK_GL_DEFINE(type, name) type name = nullptr;
CK_GL_FUNCTIONS(CK_GL_DEFINE)
CK_GL_DESKTOP_FUNCTIONS(CK_GL_DEFINE)
#undef CK_GL_DEFINE

bool Load(void* (*getProc)(const char*), const char** missing) {
// Returns from Load at the first missing name, so the pointers listed after it stay unfilled.
#define CK_GL_LOAD(type, name)                   \
  name = reinterpret_cast<type>(getProc(#name)); \
  if (!name) {                                   \
    if (missing) *missing = #name;               \
    return false;                                \
  }
  CK_GL_FUNCTIONS(CK_GL_LOAD)
  CK_GL_DESKTOP_FUNCTIONS(CK_GL_LOAD)
#undef CK_GL_LOAD
  return true;
}
#endif

}  // namespace ck::gl
