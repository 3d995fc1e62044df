#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace ck {
class ComponentRegistry;
}  // namespace ck

namespace curvekick {

/// A piece of ground, and the objects listed with it, that drops away when a saw has cut it off.
class FallableGround : public ck::Component {
 public:
  /// Objects that drop with the ground; the ground's own transform is appended at creation.
  std::vector<ck::Ref<ck::Transform>> FallableObjects;
  /// Vertical travel of each object, relative to where it stands (world units; negative is down).
  float FallAmount = -10.0f;
  /// Speed of the drop (world units per second): a drop lasts |FallAmount / FallSpeed| seconds.
  float FallSpeed = 10.0f;
  /// Easing of the drop.
  ck::Ease easeType = ck::kDefaultEase;

  /// Starts the drop of every listed object at once. The flag does not change the drop.
  void FallObjects(bool useGravity);

  void Awake() override;

  static void Register(ck::ComponentRegistry& registry);
};

}  // namespace curvekick
