/*
 * Keeps the points of a line and derives their world positions and bounding box. Index checks
 * guard single-point access, and the box is built from the same world positions in both coordinate
 * modes.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Transform.h"

namespace ck {

namespace {
void Check(int index, int count) {
  if (index < 0 || index >= count)
    throw IndexOutOfRangeError("line point " + std::to_string(index) + " of " + std::to_string(count));
}
}  // namespace

// A negative count is taken as 0, which empties the line.
void LineRenderer::SetPositionCount(int count) { positions_.resize(count < 0 ? 0 : count, glm::vec3(0.0f)); }

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
  Check(index, positionCount());
  positions_[index] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  Check(index, positionCount());
  return positions_[index];
}

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
  if (useWorldSpace) return positions_;
  std::vector<glm::vec3> out;
  out.reserve(positions_.size());
  const Transform& t = gameObject().transform();
  for (const glm::vec3& p : positions_) out.push_back(t.TransformPoint(p));
  return out;
}

Bounds LineRenderer::bounds() const {
  const std::vector<glm::vec3> points = WorldPositions();
  // With no points there is nothing to enclose, so the box is a single spot at the object.
  if (points.empty()) return {gameObject().transform().position(), glm::vec3(0.0f)};
  Bounds b{points[0], glm::vec3(0.0f)};
  for (const glm::vec3& p : points) b.Encapsulate(p);
  // The ribbon can turn any way to face the camera, so half the width pads every axis: a width of
  // 0.1 adds 0.05.
  b.extents += glm::vec3(width * 0.5f);
  return b;
}

}  // namespace ck
