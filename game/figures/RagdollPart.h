#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ck {
class Collider;
}

namespace curvekick {

class FlyableEnemy;

/// A bone of a fallen flyable figure: passes the trigger volumes its body meets on to the figure, which
/// standing hears them through its standing body instead. Added by the figure at creation.
class RagdollPart : public ck::Component {
 public:
  ck::Ref<FlyableEnemy> figure;

  void OnTriggerEnter(ck::Collider& other) override;
};

}  // namespace curvekick
