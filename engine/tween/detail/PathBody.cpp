/*
 * Moves a transform along waypoints by distance travelled. Capture has to run first: it fixes the
 * point list from the transform's current position and builds a running table of lengths. Apply
 * then passes the eased fraction to PointAt, which searches that table and gives Evaluate a
 * segment and a local parameter. Table and lookup share samples_, so they must change together.
 */
#include "engine/tween/detail/PathBody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/detail/TransformBodies.h"

namespace ck::detail {

PathBody::PathBody(Transform* t, std::vector<glm::vec3> waypoints, const PathDesc& desc, bool local)
    : t_(t), waypoints_(std::move(waypoints)), desc_(desc), local_(local) {}

void PathBody::Capture(bool relative) {
  const glm::vec3 start = local_ ? t_->localPosition() : t_->position();
  points_.clear();
  points_.push_back(start);
  // Relative waypoints are offsets from the start, not from the waypoint before.
  for (const glm::vec3& w : waypoints_) points_.push_back(relative ? start + w : w);
  if (desc_.closed) points_.push_back(start);
  // One sample measures a straight segment exactly; the minimum of 1 keeps the divisions by
  // samples_ valid.
  samples_ = desc_.type == PathType::CatmullRom ? std::max(1, desc_.resolution) : 1;
  const int segments = static_cast<int>(points_.size()) - 1;
  lengths_.assign(1, 0.0f);
  for (int s = 0; s < segments; ++s) {
    glm::vec3 previous = Evaluate(s, 0);
    for (int k = 1; k <= samples_; ++k) {
      const glm::vec3 p = Evaluate(s, static_cast<float>(k) / static_cast<float>(samples_));
      lengths_.push_back(lengths_.back() + glm::length(p - previous));
      previous = p;
    }
  }
}

const glm::vec3& PathBody::Point(int i) const {
  const int n = static_cast<int>(points_.size());
  if (desc_.closed) {
    // The last point repeats the first: neighbours wrap around the loop of n - 1 distinct points.
    const int m = n - 1;
    // The second modulo handles negative indices: with m = 3, -1 gives 2 and 4 gives 1.
    return points_[static_cast<std::size_t>(((i % m) + m) % m)];
  }
  return points_[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
}

glm::vec3 PathBody::Evaluate(int segment, float u) const {
  const glm::vec3& p1 = Point(segment);
  const glm::vec3& p2 = Point(segment + 1);
  if (desc_.type == PathType::Linear) return p1 + (p2 - p1) * u;
  const glm::vec3& p0 = Point(segment - 1);
  const glm::vec3& p3 = Point(segment + 2);
  const float u2 = u * u, u3 = u2 * u;
  return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

glm::vec3 PathBody::PointAt(float f) const {
  if (points_.empty()) return glm::vec3(0);
  const float total = Length();
  if (total <= 0 || points_.size() < 2) return points_.front();
  const float d = std::clamp(f, 0.0f, 1.0f) * total;
  // Finds the first sample beyond d. With lengths 0, 2, 6 and d = 3, k is 2 and within is (3 - 2)
  // / (6 - 2) = 0.25. At d = 6 nothing lies beyond, so k falls back to the last entry and within
  // is 1.
  const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
  std::size_t k = static_cast<std::size_t>(it - lengths_.begin());
  if (k >= lengths_.size()) k = lengths_.size() - 1;
  if (k == 0) k = 1;
  const float a = lengths_[k - 1], b = lengths_[k];
  const float within = b > a ? (d - a) / (b - a) : 1.0f;
  const int sample = static_cast<int>(k) - 1;  // sample index into the whole path
  const int segment = sample / samples_;
  const float u = (static_cast<float>(sample % samples_) + within) / static_cast<float>(samples_);
  return Evaluate(segment, u);
}

void PathBody::Apply(float eased, float) {
  const glm::vec3 p = PointAt(eased);
  if (local_) {
    t_->SetLocalPosition(p);
  } else {
    t_->SetPosition(p);
  }
  if (desc_.lookAhead <= 0) return;
  float ahead = eased + desc_.lookAhead;
  if (desc_.closed) {
    // Wraps past the closing point: 0.98 + 0.05 looks at 0.03.
    ahead -= std::floor(ahead);
  } else {
    ahead = std::min(ahead, 1.0f);
  }
  const glm::vec3 target = PointAt(ahead);
  if (local_) {
    t_->SetLocalRotation(LookRotation(target - p, desc_.up, t_->localRotation()));
  } else {
    t_->SetRotation(LookRotation(target - p, desc_.up, t_->rotation()));
  }
}

}  // namespace ck::detail
