#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace ck {

/// One screen-space quad: four corners in pixels (origin bottom-left), their texture coordinates
/// (uv (0, 0) is the top-left texel of the picture, (1, 1) the bottom-right), a tint and a texture
/// (nullptr: plain colour).
struct Quad2D {
  std::array<glm::vec2, 4>
      corners;  // bottom-left, bottom-right, top-right, top-left (any convex order works)
  std::array<glm::vec2, 4> uv;
  Color color;
  const Texture* texture = nullptr;
  int clip = -1;  // index into Draw2D::clips(), -1 for none
};

/// The 2D layer drawn over the 3D view: a list of quads recorded in order (later quads on top), which the
/// renderer draws in as few calls as the textures and clip rectangles allow. The UI records its canvases
/// here; tests can read the list back without a graphics device.
class Draw2D {
 public:
  /// Screen-space clip rectangle in pixels (origin bottom-left).
  struct ClipRect {
    glm::vec2 min, max;
  };

  /// Records one quad. Textures must outlive the frame's drawing.
  void Quad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uv, const Color& color,
            const Texture* texture = nullptr);
  /// Records one quad from C arrays of four corners and four uvs.
  void Quad(const glm::vec2 corners[4], const glm::vec2 uv[4], const Color& color,
            const Texture* texture = nullptr);
  /// An axis-aligned rectangle from `min` to `max` (pixels), showing the whole texture upright.
  void Rect(const glm::vec2& min, const glm::vec2& max, const Color& color, const Texture* texture = nullptr);

  /// Clips the quads recorded until the matching PopClip to `clip` (intersected with any enclosing clip).
  void PushClip(const ClipRect& clip);
  void PopClip();

  const std::vector<Quad2D>& quads() const { return quads_; }
  const std::vector<ClipRect>& clips() const { return clips_; }
  /// Forgets every quad and clip (the renderer does this each frame before calling the overlay).
  void Clear();

 private:
  std::vector<Quad2D> quads_;
  std::vector<ClipRect> clips_;
  std::vector<int> clipStack_;
};

}  // namespace ck
