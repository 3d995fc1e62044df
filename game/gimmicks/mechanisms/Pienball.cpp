/*
 * Starts two one-shot relative tweens side by side, one on scale and one on height, when the
 * component starts.
 */
#include "game/gimmicks/mechanisms/Pienball.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace curvekick {

// Being relative, the scale tween adds LargeSize: an object at scale 1 ends at 7, not 6.
void Pienball::StartInflate() {
  ck::Tweens::Scale(transform(), LargeSize, Duration).SetRelative().SetEase(easeType);
  ck::Tweens::MoveY(transform(), FloatHeight, Duration).SetRelative().SetEase(easeType);
}

void Pienball::Register(ck::ComponentRegistry& registry) {
  registry.Register<Pienball>("Pienball")
      .Field("LargeSize", &Pienball::LargeSize)
      .Field("Duration", &Pienball::Duration)
      .Field("FloatHeight", &Pienball::FloatHeight)
      .Field("easeType", &Pienball::easeType);
}

}  // namespace curvekick
