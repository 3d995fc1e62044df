#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace ck {
class ComponentRegistry;
class ParticleSystem;
}  // namespace ck

namespace curvekick {

/// Extra dust of a saw stage: plays its particle systems whenever any saw completes its cut. Its
/// listener on the shared Saw::onCutComplete leaves with it, so only the current stage's dust plays.
class DustEffect : public ck::Component {
 public:
  /// Played in list order, each with its children, on every Saw::onCutComplete.
  std::vector<ck::Ref<ck::ParticleSystem>> Effects;

  void Awake() override;
  void OnDestroy() override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  ck::ListenerId listener_ = 0;
};

}  // namespace curvekick
