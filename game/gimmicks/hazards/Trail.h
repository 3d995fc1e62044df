#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// A follower that stays over or under a moving target at its own height: every physics step it takes
/// the target's world x and z and keeps its own world y.
class Trail : public ck::Component {
 public:
  /// The object to follow; may be empty (then the follower stays where it is).
  ck::Ref<ck::Transform> TargetTransform;

  void Awake() override;
  void FixedUpdate() override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  ck::Ref<ck::Transform> _transform;
};

}  // namespace curvekick
