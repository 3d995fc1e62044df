#pragma once

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/Draw2D.h"

namespace ck {

/// Records the local rectangle lo..hi (y up) mapped to the screen by `toScreen`, sampling the picture
/// from uvTopLeft to uvBottomRight.
inline void EmitQuad(Draw2D& out, const glm::mat4& toScreen, glm::vec2 lo, glm::vec2 hi, glm::vec2 uvTopLeft,
                     glm::vec2 uvBottomRight, const Color& color, const Texture* texture) {
  auto map = [&](float x, float y) { return glm::vec2(toScreen * glm::vec4(x, y, 0.0f, 1.0f)); };
  const std::array<glm::vec2, 4> corners = {map(lo.x, lo.y), map(hi.x, lo.y), map(hi.x, hi.y),
                                            map(lo.x, hi.y)};
  const std::array<glm::vec2, 4> uv = {glm::vec2(uvTopLeft.x, uvBottomRight.y), uvBottomRight,
                                       glm::vec2(uvBottomRight.x, uvTopLeft.y), uvTopLeft};
  out.Quad(corners, uv, color, texture);
}

}  // namespace ck
