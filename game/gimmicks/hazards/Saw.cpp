/*
 * Runs a saw as two independent timelines, both started in Awake. The sideways travel ends by
 * dropping the ground; the yoyo stroking puffs dust, then ends by shaking the camera and raising
 * the shared event. StrokePasses ties the two together by fitting a whole number of half strokes
 * into the travel time, so their ends may differ slightly.
 */
#include "game/gimmicks/hazards/Saw.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/gimmicks/hazards/FallableGround.h"

namespace curvekick {

namespace {

constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;  // degrees
// More passes than a stage could ever watch; keeps a stray tiny stroke duration from overflowing.
constexpr double kMostPasses = 1e6;

}  // namespace

int Saw::StrokePasses(float cutDuration, float oneCutDuration) {
  // One pass is half a stroke, hence the factor 2: a cut of 3 seconds with strokes of 0.3 gives 20
  // passes of 0.15 seconds. A cut of 1 second gives 6.67, rounded to 7 passes, so the stroking
  // ends at 1.05 seconds, just after the travel.
  const double ratio = 2.0 * static_cast<double>(cutDuration) / static_cast<double>(oneCutDuration);
  // Catches both x / 0 (infinite) and 0 / 0 (not a number), which could not be converted to a
  // whole number below.
  if (!std::isfinite(ratio)) return 1;  // a stroke of no length: one pass, over at once
  // The default rounding mode rounds halves to even.
  return static_cast<int>(std::clamp(std::nearbyint(ratio), 1.0, kMostPasses));
}

void Saw::Awake() {
  ck::Transform& self = transform();
  ck::Tweens::LocalMoveBy(self, {HorizontalMoveAmount, 0.0f, 0.0f}, CutDuration)
      .SetEase(ck::Ease::Linear)
      .OnComplete([this] {
        if (fallableGround) fallableGround->FallObjects(false);
      });

  ck::Sequence stroking = ck::Tweens::NewSequence();
  stroking
      .Append(ck::Tweens::LocalMoveBy(self, {0.0f, VerticalMoveAmount, 0.0f}, OneCutDuration * 0.5f)
                  .SetEase(ck::Ease::Linear))
      .AppendCallback([this] {
        if (dustParticle) dustParticle->Play(true);
      })
      .SetLoops(StrokePasses(CutDuration, OneCutDuration), ck::LoopType::Yoyo)
      .SetTarget(*this)
      .OnComplete([this] {
        // The camera is looked up when the stroking ends, not at creation; without one the shake
        // is skipped but the event is still raised.
        if (ck::Camera* camera = ck::Camera::main())
          ck::Tweens::ShakePosition(camera->transform(), CameraShakeDuration, ShakeStrength, kShakeVibrato,
                                    kShakeRandomness, false, true);
        if (onCutComplete) onCutComplete.Invoke();
      });
}

void Saw::Register(ck::ComponentRegistry& registry) {
  registry.Register<Saw>("Saw")
      .Field("CutDuration", &Saw::CutDuration)
      .Field("OneCutDuration", &Saw::OneCutDuration)
      .Field("HorizontalMoveAmount", &Saw::HorizontalMoveAmount)
      .Field("VerticalMoveAmount", &Saw::VerticalMoveAmount)
      .Field("CameraShakeDuration", &Saw::CameraShakeDuration)
      .Field("ShakeStrength", &Saw::ShakeStrength)
      .Field("fallableGround", &Saw::fallableGround)
      .Field("dustParticle", &Saw::dustParticle);
}

}  // namespace curvekick
