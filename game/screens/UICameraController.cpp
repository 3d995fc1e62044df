/*
 * Switches the two confetti objects on and off and starts their particles, treating each side
 * separately so that a scene with one side or none still works.
 */
#include "game/screens/UICameraController.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/DebugSettingSO.h"

namespace curvekick {

void UICameraController::ShowConfetti(bool show) {
  for (ck::ParticleSystem* confetti : {confettiL.Get(), confettiR.Get()})
    if (confetti) confetti->gameObject().SetActive(show && !DebugSettingSO::i()->hideConfetti);
}

void UICameraController::PlayConfetti() {
  // Activation comes before Play; with hideConfetti on, the objects stay inactive although Play is
  // still called.
  ShowConfetti(true);
  if (confettiL) confettiL->Play();
  if (confettiR) confettiR->Play();
}

void UICameraController::Register(ck::ComponentRegistry& registry) {
  registry.Register<UICameraController>("UICameraController")
      .Field("confettiL", &UICameraController::confettiL)
      .Field("confettiR", &UICameraController::confettiR);
}

}  // namespace curvekick
