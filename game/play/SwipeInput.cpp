/*
 * Awake sorts the listed objects' components into one list per drag phase, and each pointer
 * callback walks its own list. Objects or components added after Awake receive nothing.
 */
#include "game/play/SwipeInput.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

namespace curvekick {

// Role follows from the list passed in. Null entries are skipped, an object listed twice is called
// twice, and a component with all three handlers lands in all three lists.
template <class Role>
void SwipeInput::Collect(std::vector<Receiver<Role>>& list) {
  for (const auto& object : ObjectsUsingSwipe) {
    ck::GameObject* o = object.Get();
    if (!o) continue;
    for (const auto& c : o->components())
      if (auto* role = dynamic_cast<Role*>(c.get())) {
        // The role pointer is raw, so the Ref beside it lets Forward check that the component
        // still exists before calling through it.
        list.push_back({ck::Ref<ck::Component>(c.get()), role});
        break;  // one receiver per object and role
      }
  }
}

template <class Role, class Call>
void SwipeInput::Forward(const std::vector<Receiver<Role>>& list, Call call) {
  for (const auto& r : list)
    if (r.owner) call(*r.role);
}

void SwipeInput::Awake() {
  ibegins.clear();
  idrags.clear();
  iends.clear();
  Collect(ibegins);
  Collect(idrags);
  Collect(iends);
}

void SwipeInput::OnBeginDrag(const ck::PointerEventData& eventData) {
  Forward(ibegins, [&](ck::IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
}
void SwipeInput::OnDrag(const ck::PointerEventData& eventData) {
  Forward(idrags, [&](ck::IDragHandler& h) { h.OnDrag(eventData); });
}
void SwipeInput::OnEndDrag(const ck::PointerEventData& eventData) {
  Forward(iends, [&](ck::IEndDragHandler& h) { h.OnEndDrag(eventData); });
}

void SwipeInput::Register(ck::ComponentRegistry& registry) {
  registry.Register<SwipeInput>("SwipeInput").Field("ObjectsUsingSwipe", &SwipeInput::ObjectsUsingSwipe);
}

}  // namespace curvekick
