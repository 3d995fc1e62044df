#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace ck {
class ComponentRegistry;
class ParticleSystem;
}  // namespace ck

namespace curvekick {

class FallableGround;

/// A saw that cuts through a piece of ground from the start of the stage: it travels sideways along its
/// local x while stroking up and down along its local y, puffing dust at the top of every stroke. When
/// the travel ends the cut ground drops; when the stroking ends the main camera shakes and every dust
/// effect of the stage plays (through the shared onCutComplete).
class Saw : public ck::Component {
 public:
  /// Duration of the sideways travel (seconds, game time); also sets the number of strokes.
  float CutDuration = 0.0f;
  /// Duration of one full stroke, up and down (seconds).
  float OneCutDuration = 0.3f;
  /// Sideways travel along the local x axis (world units).
  float HorizontalMoveAmount = -10.0f;
  /// Height of a stroke along the local y axis (world units).
  float VerticalMoveAmount = 0.1f;
  /// Length of the camera shake (seconds).
  float CameraShakeDuration = 0.5f;
  /// Largest offset of the camera shake (world units).
  float ShakeStrength = 0.0f;
  /// The ground that drops when the sideways travel ends; may be empty.
  ck::Ref<FallableGround> fallableGround;
  /// Dust played, with its children, at the end of each upward stroke; may be empty.
  ck::Ref<ck::ParticleSystem> dustParticle;

  /// Raised once per saw when its stroking ends, after the camera shake starts. Shared by every saw and
  /// outliving stages; its listeners are the dust effects of the current stage.
  static inline ck::Event<> onCutComplete;

  /// Passes of the yoyo stroking: 2 × cutDuration / oneCutDuration to the nearest whole number, halves
  /// to the even one, and at least 1.
  static int StrokePasses(float cutDuration, float oneCutDuration);

  void Awake() override;

  static void Register(ck::ComponentRegistry& registry);
};

}  // namespace curvekick
