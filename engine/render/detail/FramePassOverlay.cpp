// The overlay pass: the 2D layer (the UI's canvases) over the 3D view.
#include "engine/render/detail/FramePass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Draw2D.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/RendererGpu.h"

namespace ck::detail {

using namespace gl;

// Draws the quads in list order with no depth test, so later ones cover earlier ones. Neither
// target nor viewport is set here; both must already be those of the frame.
void FramePass::Overlay(const Draw2D& draw) {
  const auto& quads = draw.quads();
  if (quads.empty()) return;
  std::vector<SpriteVertex> vertices;
  vertices.reserve(quads.size() * 6);
  for (const Quad2D& q : quads) detail::AppendQuad2D(vertices, q);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gpu_.sprite.Use();
  // One unit is one pixel of the frame, with the origin at the bottom left.
  gpu_.sprite.Set("uViewProj", glm::ortho(0.0f, static_cast<float>(width_), 0.0f, static_cast<float>(height_),
                                          -1.0f, 1.0f));
  gpu_.sprite.Set("uTex", 0);
  UploadSprites(vertices);
  // Runs of quads with the same texture and clip go in one call.
  for (std::size_t begin = 0; begin < quads.size();) {
    std::size_t end = begin + 1;
    // Only neighbours merge, because gathering equal quads from further on would change what
    // covers what.
    while (end < quads.size() && quads[end].texture == quads[begin].texture &&
           quads[end].clip == quads[begin].clip)
      ++end;
    if (quads[begin].clip >= 0) {
      const Draw2D::ClipRect& c = draw.clips()[quads[begin].clip];
      glEnable(GL_SCISSOR_TEST);
      // Rounds outwards so partly covered pixels stay: x from 10.3 to 20.2 gives start 10 and
      // width 11. An inverted rectangle gets size 0, as GL rejects negative sizes.
      const int x0 = static_cast<int>(std::floor(c.min.x)), y0 = static_cast<int>(std::floor(c.min.y));
      glScissor(x_ + x0, y_ + y0, std::max(0, static_cast<int>(std::ceil(c.max.x)) - x0),
                std::max(0, static_cast<int>(std::ceil(c.max.y)) - y0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    (quads[begin].texture ? quads[begin].texture : Texture::White().get())->Bind(0);
    glBindVertexArray(gpu_.spriteVao);
    // Six vertices a quad: quads 3 to 5 start at vertex 18 and take 18.
    Draw(GL_TRIANGLES, begin * 6, (end - begin) * 6);
    begin = end;
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace ck::detail
