/*
 * Forwards the pointer callbacks of its object to listeners stored as data. Each handler override
 * only names its event type and passes the record to Dispatch, which invokes the entries of that
 * type in list order.
 */
#include "engine/ui/EventTrigger.h"

namespace ck {

// The returned reference points into the triggers vector, so it holds only until the list next
// grows or is replaced; use it at once rather than storing it.
EventTriggerEntry& EventTrigger::AddEntry(EventTriggerType type,
                                          Event<const PointerEventData&>::Handler handler) {
  EventTriggerEntry& entry = triggers.emplace_back();
  entry.eventID = type;
  entry.callback.Add(std::move(handler));
  return entry;
}

void EventTrigger::Dispatch(EventTriggerType type, const PointerEventData& eventData) {
  // A listener may replace the list; finish on the entries this event started with.
  std::vector<EventTriggerEntry> entries = triggers;
  for (EventTriggerEntry& entry : entries)
    if (entry.eventID == type) entry.callback.Invoke(eventData);
}

void EventTrigger::OnPointerDown(const PointerEventData& e) { Dispatch(EventTriggerType::PointerDown, e); }
void EventTrigger::OnPointerUp(const PointerEventData& e) { Dispatch(EventTriggerType::PointerUp, e); }
void EventTrigger::OnPointerClick(const PointerEventData& e) { Dispatch(EventTriggerType::PointerClick, e); }
void EventTrigger::OnBeginDrag(const PointerEventData& e) { Dispatch(EventTriggerType::BeginDrag, e); }
void EventTrigger::OnDrag(const PointerEventData& e) { Dispatch(EventTriggerType::Drag, e); }
void EventTrigger::OnEndDrag(const PointerEventData& e) { Dispatch(EventTriggerType::EndDrag, e); }

}  // namespace ck
