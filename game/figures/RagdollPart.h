#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ck {
class Collider;
}

namespace curvekick {

class FlyableEnemy;

/// The hand bone of a flyable figure: once the figure has fallen, passes the barriers its body meets on to
/// the figure (standing, the figure meets triggers through its standing body). Added by the figure.
class RagdollPart : public ck::Component {
 public:
  ck::Ref<FlyableEnemy> figure;

  void OnTriggerEnter(ck::Collider& other) override;
};

}  // namespace curvekick
