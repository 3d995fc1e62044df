/*
 * Expands lines, trails, particles and overlay quads into plain triangle lists on the CPU. The
 * Append functions add to the end of `out` and leave its earlier contents alone, so calls can be
 * chained into one batch whose triangles keep the call order. Lines and trails are reduced to
 * positions, widths and colours per point and then share AppendRibbon, while particles and overlay
 * quads work out their four corners directly. All of them end in QuadOf, which writes six vertices
 * per quad and needs no index buffer.
 */
#include "engine/render/detail/Geometry.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace ck::detail {

namespace {

void Tri(std::vector<SpriteVertex>& out, const SpriteVertex& a, const SpriteVertex& b,
         const SpriteVertex& c) {
  out.push_back(a);
  out.push_back(b);
  out.push_back(c);
}

// The corners must run in order around the outline, because the quad is split along a-c; a
// crossing order would give overlapping triangles.
void QuadOf(std::vector<SpriteVertex>& out, const SpriteVertex& a, const SpriteVertex& b,
            const SpriteVertex& c, const SpriteVertex& d) {
  Tri(out, a, b, c);
  Tri(out, a, c, d);
}

}  // namespace

// `widths` and `colors` are read at the same index as `points`, so they need at least as many
// entries.
void AppendRibbon(std::vector<SpriteVertex>& out, const std::vector<glm::vec3>& points,
                  const std::vector<float>& widths, const std::vector<glm::vec4>& colors,
                  const ViewBasis& view) {
  const std::size_t n = points.size();
  // One point has no segment, and the guard also keeps n - 1 from being zero or wrapping round
  // below.
  if (n < 2) return;
  std::vector<glm::vec3> side(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Difference of the two neighbours, clamped at the ends: three points give p1 - p0, p2 - p0
    // and p2 - p1. Adjoining quads share the one side vector per point, so bends have no gaps.
    const glm::vec3 tangent = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
    glm::vec3 toCamera = view.position - points[i];
    glm::vec3 s = glm::cross(tangent, toCamera);
    // Seen end-on (or a repeated point): fall back to the camera's right.
    s = glm::dot(s, s) > 1e-12f ? glm::normalize(s) : view.right;
    side[i] = s * (widths[i] * 0.5f);
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // v advances by point, not by distance: five points give 0, 0.25, 0.5, 0.75 and 1, however
    // unevenly they are spaced.
    const float v0 = static_cast<float>(i) / (n - 1), v1 = static_cast<float>(i + 1) / (n - 1);
    QuadOf(out, {points[i] - side[i], {0, v0}, colors[i]}, {points[i] + side[i], {1, v0}, colors[i]},
           {points[i + 1] + side[i + 1], {1, v1}, colors[i + 1]},
           {points[i + 1] - side[i + 1], {0, v1}, colors[i + 1]});
  }
}

void AppendLine(std::vector<SpriteVertex>& out, const LineRenderer& line, const ViewBasis& view) {
  const std::vector<glm::vec3> points = line.WorldPositions();
  AppendRibbon(out, points, std::vector<float>(points.size(), line.width),
               std::vector<glm::vec4>(points.size(), line.color.vec()), view);
}

void AppendTrail(std::vector<SpriteVertex>& out, const TrailRenderer& trail, double now,
                 const ViewBasis& view) {
  const auto& recorded = trail.points();
  if (recorded.size() < 2) return;
  std::vector<glm::vec3> points;
  std::vector<float> widths;
  std::vector<glm::vec4> colors;
  // The floor avoids a division by zero when the trail's time is 0.
  const float life = std::max(1e-4f, trail.time);
  for (const TrailRenderer::Point& p : recorded) {
    // 0 at the object, 1 for a point about to expire.
    const float age = std::clamp(static_cast<float>(now - p.time) / life, 0.0f, 1.0f);
    points.push_back(p.position);
    // Width 0.4 with end width 0 gives 0.3 at age 0.25.
    widths.push_back(trail.width + (trail.endWidth - trail.width) * age);
    glm::vec4 c = trail.color.vec();
    c.a *= 1.0f + (trail.endAlpha - 1.0f) * age;
    colors.push_back(c);
  }
  AppendRibbon(out, points, widths, colors, view);
}

void AppendParticles(std::vector<SpriteVertex>& out, const ParticleSystem& system, const ViewBasis& view) {
  const bool confetti = system.renderMode == ParticleSystem::RenderMode::Confetti;
  for (const ParticleSystem::Particle& p : system.particles()) {
    const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    const float size =
        p.size * (system.sizeOverLifetime.x + (system.sizeOverLifetime.y - system.sizeOverLifetime.x) * life);
    glm::vec4 color = p.color.vec();
    color.a *= system.alphaOverLifetime.x + (system.alphaOverLifetime.y - system.alphaOverLifetime.x) * life;
    if (size <= 0.0f || color.a <= 0.0f) continue;
    glm::vec3 r, u;
    const float angle = glm::radians(p.rotation);
    if (confetti) {
      // A flat piece tumbling about its own axis; pieces turned edge-on to the camera look darker.
      const glm::quat q = glm::angleAxis(angle, glm::normalize(p.axis));
      r = q * glm::vec3(size * 0.5f, 0, 0);
      u = q * glm::vec3(0, size * 0.5f * system.confettiAspect, 0);
      const glm::vec3 normal = q * glm::vec3(0, 0, 1);
      // The absolute value treats front and back alike. Brightness runs from 0.55 edge-on to 1
      // face-on; a facing of 0.5 gives 0.775.
      const float facing = std::abs(glm::dot(normal, glm::normalize(view.position - p.position)));
      color = glm::vec4(glm::vec3(color) * (0.55f + 0.45f * facing), color.a);
    } else {
      const float c = std::cos(angle), s = std::sin(angle);
      // Turns the camera's own axes within the view plane, so the sprite keeps facing the camera;
      // at 90 degrees r lies along view.up and u along -view.right.
      r = (view.right * c + view.up * s) * (size * 0.5f);
      u = (view.up * c - view.right * s) * (size * 0.5f);
    }
    QuadOf(out, {p.position - r - u, {0, 1}, color}, {p.position + r - u, {1, 1}, color},
           {p.position + r + u, {1, 0}, color}, {p.position - r + u, {0, 0}, color});
  }
}

void AppendQuad2D(std::vector<SpriteVertex>& out, const Quad2D& quad) {
  SpriteVertex v[4];
  for (int k = 0; k < 4; ++k) v[k] = {glm::vec3(quad.corners[k], 0.0f), quad.uv[k], quad.color.vec()};
  QuadOf(out, v[0], v[1], v[2], v[3]);
}

}  // namespace ck::detail
