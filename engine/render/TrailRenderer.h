#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/RenderComponent.h"

namespace ck {

/// A fading ribbon behind a moving object: the object's positions over the last `time` seconds, wide
/// and opaque at the object, narrowing to `endWidth` and fading to `endAlpha` at the tail. Unlit.
/// Positions are recorded once a frame by the renderer (after tweens moved things), on scaled time.
/// Disabling the renderer (or its object) drops the recorded trail.
class TrailRenderer : public RenderComponent {
 public:
  /// Its kind: the world keeps every TrailRenderer in a registry, and GetComponent finds it without a cast.
  static constexpr Kind kKind = kTrailRenderer;
  using KindClass = TrailRenderer;
  TrailRenderer() { AddKind(kKind); }
  std::string_view TypeName() const override { return "TrailRenderer"; }

  float time = 0.5f;      // seconds a point lives
  float width = 0.1f;     // world units, at the object
  float endWidth = 0.0f;  // world units, at the tail
  Color color = Color::White();
  float endAlpha = 0.0f;            // colour alpha multiplier at the tail
  float minVertexDistance = 0.05f;  // world units between recorded points
  /// Records new points; when off the trail stays and shrinks away.
  bool emitting = true;

  /// Drops every recorded point.
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  /// Recorded points, oldest first, with the time each was recorded (seconds of scaled time).
  struct Point {
    glm::vec3 position;
    double time;
  };
  const std::vector<Point>& points() const { return points_; }

  /// Records the object's position at time `now` and forgets points older than `time` (the renderer
  /// calls it once a frame; tests may call it directly).
  void Sample(double now);

  Bounds bounds() const override;
  void OnDisable() override { Clear(); }

 private:
  std::vector<Point> points_;
};

}  // namespace ck
