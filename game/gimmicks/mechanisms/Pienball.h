#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// A ball that slowly swells and rises once, from the stage's start.
class Pienball : public ck::Component {
 public:
  glm::vec3 LargeSize{6.0f};  // scale added over the swelling
  float Duration = 30.0f;     // seconds for the swelling and the rise
  float FloatHeight = 6.0f;   // height gained, world units
  ck::Ease easeType = ck::Ease::Linear;

  void Start() override { StartInflate(); }

  static void Register(ck::ComponentRegistry& registry);

 private:
  void StartInflate();
};

}  // namespace curvekick
