/*
 * Draws one playback speed when the object is created and sets it on the animator, if there is
 * one.
 */
#include "game/figures/RandomAnimationSpeed.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"

namespace curvekick {

void RandomAnimationSpeed::Awake() {
  animator = GetComponent<ck::Animator>();
  // With the defaults, a one-second clip lasts about 0.91 to 1.11 seconds.
  if (animator) animator->speed = ck::Random::Range(SpeedMin, SpeedMax);
}

void RandomAnimationSpeed::Register(ck::ComponentRegistry& registry) {
  registry.Register<RandomAnimationSpeed>("RandomAnimationSpeed")
      .Field("SpeedMin", &RandomAnimationSpeed::SpeedMin)
      .Field("SpeedMax", &RandomAnimationSpeed::SpeedMax);
}

}  // namespace curvekick
