#include "game/figures/RagdollPart.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/figures/FlyableEnemy.h"
#include "game/flow/Strings.h"

namespace curvekick {

void RagdollPart::OnTriggerEnter(ck::Collider& other) {
  FlyableEnemy* f = figure.Get();
  // Only barriers: a car that meets the standing body and this bone in one step throws the figure once.
  if (!f || (f->boxCollider && f->boxCollider->isActiveAndEnabled()) ||
      !other.gameObject().CompareTag(Strings::BARRIER))
    return;
  f->OnTriggerEnter(other);
}

}  // namespace curvekick
