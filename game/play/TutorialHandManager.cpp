/*
 * Turns stage start and drag events into calls on the hand controller found on the same object.
 * The controller holds the running animation, so this class only picks which one to start or stop,
 * and does nothing to the hand when no controller is found.
 */
#include "game/play/TutorialHandManager.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/play/TutrialHandController.h"

namespace curvekick {

void TutorialHandManager::Start() {
  tutrialHandController = GetComponent<TutrialHandController>();
  // A tutorial stage needs at least one path point, since at(0) throws on an empty list.
  if (isTutrialStage)
    StartTapTutrialHand(DefaultTutrialPath.at(0));
  else if (tutrialHandController)
    tutrialHandController->Kill();  // hidden until a drag reaches the manager
}

void TutorialHandManager::StartTapTutrialHand(const glm::vec3& Position) {
  if (tutrialHandController) tutrialHandController->TapAnim(Position);
}

void TutorialHandManager::StartTutrialHand(const std::vector<glm::vec3>& TutrialPath, ck::Ease,
                                           float duration) {
  // Loops of -1 never finish, so there is no completion callback; OnEndDrag ends the trace.
  if (tutrialHandController) tutrialHandController->DragAnim(TutrialPath, easingType, duration, -1, nullptr);
}

// Runs whether or not isTutrialStage is set, so the hand traces during drags on other stages too.
void TutorialHandManager::OnBeginDrag(const ck::PointerEventData&) {
  StartTutrialHand(DefaultTutrialPath, easingType, Duration);
}

void TutorialHandManager::OnDrag(const ck::PointerEventData&) {}

void TutorialHandManager::OnEndDrag(const ck::PointerEventData&) {
  if (tutrialHandController) tutrialHandController->Kill();
}

void TutorialHandManager::Register(ck::ComponentRegistry& registry) {
  registry.Register<TutorialHandManager>("TutorialHandManager")
      .Field("isTutrialStage", &TutorialHandManager::isTutrialStage)
      .Field("DefaultTutrialPath", &TutorialHandManager::DefaultTutrialPath)
      .Field("easingType", &TutorialHandManager::easingType)
      .Field("Duration", &TutorialHandManager::Duration);
}

}  // namespace curvekick
