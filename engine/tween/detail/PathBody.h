#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/TweenTypes.h"
#include "engine/tween/detail/TweenBody.h"

namespace ck {
class Transform;
}

namespace ck::detail {

/// Moves along waypoints (from the position at the start) at constant speed, optionally looking ahead.
class PathBody final : public TweenBody {
 public:
  PathBody(Transform* t, std::vector<glm::vec3> waypoints, const PathDesc& desc, bool local);
  void Capture(bool relative) override;
  void Apply(float eased, float linear) override;

  /// The point at fraction `f` of the path's length (after Capture).
  glm::vec3 PointAt(float f) const;
  float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

 private:
  glm::vec3 Evaluate(int segment, float u) const;
  const glm::vec3& Point(int i) const;

  Transform* t_;
  std::vector<glm::vec3> waypoints_;
  PathDesc desc_;
  bool local_;
  std::vector<glm::vec3> points_;  // the start, then the waypoints (closed: the start again)
  std::vector<float> lengths_;     // path length at every sample, samples_ per segment
  int samples_ = 1;
};

}  // namespace ck::detail
