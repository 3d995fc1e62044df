/*
 * Replaces the trigger's entries at creation with three listeners that forward to the action
 * fields, dropping the pointer data on the way.
 */
#include "game/play/EventTriggerController.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

namespace curvekick {

// The function-local static is built on first use, so the field initialisers can rely on it
// whatever the order of static construction.
const EventTriggerController::Action& EventTriggerController::NoOp() {
  static const Action noOp = [] {};
  return noOp;
}

void EventTriggerController::SetEventTriggers() {
  _eventTrigger = GetComponent<ck::EventTrigger>();
  if (!_eventTrigger) return;
  ck::EventTrigger& trigger = *_eventTrigger;
  trigger.triggers = {};
  // Each listener reads the action field when the event fires.
  trigger.AddEntry(ck::EventTriggerType::PointerDown, [this](const ck::PointerEventData&) {
    // Calling an emptied std::function would throw, hence the test.
    if (OnPointerDown) OnPointerDown();
  });
  trigger.AddEntry(ck::EventTriggerType::PointerUp, [this](const ck::PointerEventData&) {
    if (OnPointerUp) OnPointerUp();
  });
  trigger.AddEntry(ck::EventTriggerType::Drag, [this](const ck::PointerEventData&) {
    if (OnDrag) OnDrag();
  });
}

void EventTriggerController::Register(ck::ComponentRegistry& registry) {
  registry.Register<EventTriggerController>("EventTriggerController");
}

}  // namespace curvekick
