#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ck {
class ComponentRegistry;
class Transform;
}  // namespace ck

namespace curvekick {

/// A net panel that shakes when the ball hits it: its drawn part (`visual`, a child, so the collider
/// stays put) trembles along the ball's path, harder for a faster ball, and settles back.
class NetShake : public ck::Component {
 public:
  ck::Ref<ck::Transform> visual;    ///< scene-set: the panel's drawn child
  float MinSpeed = 1.0f;            ///< m/s; slower touches leave the net still
  float StrengthPerSpeed = 0.012f;  ///< world units of shake per m/s of impact
  float MaxStrength = 0.15f;        ///< world units
  float Duration = 0.6f;            ///< seconds, game time

  void Awake() override;
  void OnCollisionEnter(const ck::Collision& collision) override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  glm::vec3 restPosition_{0.0f};  // visual's local position at rest
};

}  // namespace curvekick
