/*
 * Shows a modal SDL error box, attached to the current OpenGL context's window.
 */
#include "engine/platform/ErrorBox.h"

#include <SDL.h>

namespace ck {

void ErrorBox::Show(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), SDL_GL_GetCurrentWindow());
}

}  // namespace ck
