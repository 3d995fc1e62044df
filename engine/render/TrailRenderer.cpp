#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace ck {

void TrailRenderer::Sample(double now) {
  // Forget what is older than the trail's time; the newest point always follows the object.
  const double oldest = now - std::max(0.0f, time);
  points_.erase(points_.begin(), std::find_if(points_.begin(), points_.end(),
                                              [&](const Point& p) { return p.time >= oldest; }));
  if (!emitting) return;
  const glm::vec3 here = gameObject().transform().position();
  // The last point is the moving head; a new one is fixed once the head is far enough from the one before.
  if (points_.size() >= 2 && glm::distance(points_[points_.size() - 2].position, here) < minVertexDistance) {
    points_.back() = {here, now};
    return;
  }
  if (!points_.empty() && points_.back().position == here) {
    points_.back().time = now;
    return;
  }
  points_.push_back({here, now});
}

Bounds TrailRenderer::bounds() const {
  if (points_.empty()) return {gameObject().transform().position(), glm::vec3(0.0f)};
  Bounds b{points_[0].position, glm::vec3(0.0f)};
  for (const Point& p : points_) b.Encapsulate(p.position);
  b.extents += glm::vec3(std::max(width, endWidth) * 0.5f);
  return b;
}

}  // namespace ck
