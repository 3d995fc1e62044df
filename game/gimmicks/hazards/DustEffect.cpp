/*
 * Ties a stage's particle systems to the saws' shared event for as long as the component exists;
 * the listener captures this, so Awake's Add and OnDestroy's Remove must stay paired.
 */
#include "game/gimmicks/hazards/DustEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/gimmicks/hazards/Saw.h"

namespace curvekick {

void DustEffect::Awake() {
  listener_ = Saw::onCutComplete.Add(*this, [this] {
    for (const ck::Ref<ck::ParticleSystem>& effect : Effects) effect->Play(true);
  });
}

void DustEffect::OnDestroy() { Saw::onCutComplete.Remove(listener_); }

void DustEffect::Register(ck::ComponentRegistry& registry) {
  registry.Register<DustEffect>("DustEffect").Field("Effects", &DustEffect::Effects);
}

}  // namespace curvekick
