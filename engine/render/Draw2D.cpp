/*
 * Records quads with the index of the clip in force at that moment. `clips_` grows until Clear,
 * while `clipStack_` holds only the open clips, so indices stored in quads stay valid after
 * PopClip.
 */
#include "engine/render/Draw2D.h"

#include <algorithm>

namespace ck {

void Draw2D::Quad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uv,
                  const Color& color, const Texture* texture) {
  // Fully transparent quads are dropped, so quads() may hold fewer than were submitted.
  if (color.a <= 0.0f) return;
  quads_.push_back({corners, uv, color, texture, clipStack_.empty() ? -1 : clipStack_.back()});
}

void Draw2D::Quad(const glm::vec2 corners[4], const glm::vec2 uv[4], const Color& color,
                  const Texture* texture) {
  Quad({corners[0], corners[1], corners[2], corners[3]}, {uv[0], uv[1], uv[2], uv[3]}, color, texture);
}

void Draw2D::Rect(const glm::vec2& min, const glm::vec2& max, const Color& color, const Texture* texture) {
  Quad({glm::vec2(min.x, min.y), glm::vec2(max.x, min.y), glm::vec2(max.x, max.y), glm::vec2(min.x, max.y)},
       {glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0), glm::vec2(0, 0)}, color, texture);
}

void Draw2D::PushClip(const ClipRect& clip) {
  ClipRect c = clip;
  if (!clipStack_.empty()) {
    const ClipRect& outer = clips_[clipStack_.back()];
    c.min = glm::max(c.min, outer.min);
    // Keeps max from falling below min: an inner span 150..200 inside an outer 0..100 becomes the
    // empty 150..150.
    c.max = glm::max(glm::min(c.max, outer.max), c.min);
  }
  clips_.push_back(c);
  clipStack_.push_back(static_cast<int>(clips_.size()) - 1);
}

void Draw2D::PopClip() {
  if (!clipStack_.empty()) clipStack_.pop_back();
}

void Draw2D::Clear() {
  quads_.clear();
  clips_.clear();
  clipStack_.clear();
}

}  // namespace ck
