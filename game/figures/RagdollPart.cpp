#include "game/figures/RagdollPart.h"

#include "engine/physics/BoxCollider.h"
#include "game/figures/FlyableEnemy.h"

namespace curvekick {

void RagdollPart::OnTriggerEnter(ck::Collider& other) {
  FlyableEnemy* f = figure.Get();
  if (!f || (f->boxCollider && f->boxCollider->isActiveAndEnabled())) return;
  f->OnTriggerEnter(other);
}

}  // namespace curvekick
