#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// Sends a row of objects around a closed, smoothly curved track for the whole stage: lines them up
/// along world x, sends each straight to the track's first point, then laps it forever, each object
/// facing its way. The track is the point objects under PathParent, fixed at creation.
class RawMovingObjectsManager : public ck::Component {
 public:
  ck::Ref<ck::Transform> PathParent;
  std::vector<ck::Ref<ck::Transform>> MovingObjects;  // in row order
  float Speed = 1.0f;                                 // world units per second of the straight approach
  ck::Ease easeType = ck::kDefaultEase;               // approach and laps
  float RawIntervalDistance = 1.0f;                   // world x between neighbours of the row
  glm::vec3 StartPosition{0.0f};                      // the track's first point
  std::vector<glm::vec3> Paths;                       // the track's other points, in hierarchy order

  void Awake() override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  void SetDefaultPosition();
  /// Summed length of the legs between consecutive entries of Paths (one lap, in seconds).
  float CalculateDistance() const;
  /// Sends each object straight to StartPosition at Speed, then round the closed track once every
  /// `duration` seconds, without end.
  void MoveObjectsAlongPath(float duration);
};

}  // namespace curvekick
