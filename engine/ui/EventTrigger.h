#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace ck {

/// The pointer events an EventTrigger entry can listen to.
enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

/// One entry of an EventTrigger: an event type and its listeners.
struct EventTriggerEntry {
  EventTriggerType eventID = EventTriggerType::PointerDown;
  Event<const PointerEventData&> callback;
};

/// Routes the pointer events of its object to listeners, entry by entry in list order. The list is open:
/// code may replace it whole (`trigger.triggers = {}`), also from inside a listener (the running dispatch
/// finishes on the list it started with). Plays every pointer role, so drags that start on its object
/// stop here.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  std::string_view TypeName() const override { return "EventTrigger"; }

  std::vector<EventTriggerEntry> triggers;

  /// Appends an entry with one listener; returns it.
  EventTriggerEntry& AddEntry(EventTriggerType type, Event<const PointerEventData&>::Handler handler);

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;
  void OnPointerClick(const PointerEventData& eventData) override;
  void OnBeginDrag(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;
  void OnEndDrag(const PointerEventData& eventData) override;

 private:
  void Dispatch(EventTriggerType type, const PointerEventData& eventData);
};

}  // namespace ck
