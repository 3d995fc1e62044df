#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ck {
class ComponentRegistry;
class Rigidbody;
}  // namespace ck

namespace curvekick {

/// A loose poured ball: entering a barrier volume sends it back the way it came at the same speed.
class Ball : public ck::Component {
 public:
  void Awake() override;
  void OnTriggerEnter(ck::Collider& other) override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  ck::Ref<ck::Rigidbody> _rigidbody;
};

}  // namespace curvekick
