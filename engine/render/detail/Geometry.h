#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Draw2D.h"

namespace ck {
class LineRenderer;
class TrailRenderer;
class ParticleSystem;
}  // namespace ck

namespace ck::detail {

/// A corner of a line, trail, particle or overlay triangle.
struct SpriteVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;
};

/// Where the camera is and which way its axes point, in world space.
struct ViewBasis {
  glm::vec3 position{0.0f};
  glm::vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
};

/// Triangles of a camera-facing ribbon through `points`, with a width and colour per point.
void AppendRibbon(std::vector<SpriteVertex>& out, const std::vector<glm::vec3>& points,
                  const std::vector<float>& widths, const std::vector<glm::vec4>& colors,
                  const ViewBasis& view);
void AppendLine(std::vector<SpriteVertex>& out, const LineRenderer& line, const ViewBasis& view);
/// The trail as of `now` (seconds of scaled time): narrowing and fading towards its oldest point.
void AppendTrail(std::vector<SpriteVertex>& out, const TrailRenderer& trail, double now,
                 const ViewBasis& view);
void AppendParticles(std::vector<SpriteVertex>& out, const ParticleSystem& system, const ViewBasis& view);
/// Two triangles of an overlay quad, in pixels.
void AppendQuad2D(std::vector<SpriteVertex>& out, const Quad2D& quad);

}  // namespace ck::detail
