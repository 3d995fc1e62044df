#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ck {
class ComponentRegistry;
class ParticleSystem;
}  // namespace ck

namespace curvekick {

/// The camera that films the clear screen's confetti, one burst on each side.
class UICameraController : public ck::Component {
 public:
  ck::Ref<ck::ParticleSystem> confettiL;  ///< left confetti; scene-set, may be absent
  ck::Ref<ck::ParticleSystem> confettiR;  ///< right confetti; scene-set, may be absent

  /// Shows or hides both confetti objects; they stay hidden while the debug switch hideConfetti is on.
  void ShowConfetti(bool show);
  /// Shows both confetti objects and starts them bursting.
  void PlayConfetti();

  static void Register(ck::ComponentRegistry& registry);
};

}  // namespace curvekick
