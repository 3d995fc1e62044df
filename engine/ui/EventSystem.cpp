/*
 * Drains the queued pointer input and turns it into handler calls on game objects. Each action
 * runs through Down, Move or Up, with Resolve choosing from the pixel which object takes the press
 * and which the drag. Down stores those choices in the pointer's entry of pointers_, and Move and
 * Up keep to them, so a drag stays with its receiver after the pointer has left it. Up erases the
 * entry, and a Move or Up without one does nothing. Objects are held as Ref between events, since
 * they may be destroyed while the pointer is down.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/detail/UiLayout.h"

namespace ck {

namespace {

// True when a live component of `object` plays any of the roles.
template <class... Roles>
bool Plays(const GameObject& object) {
  // A disabled component does not count, so an object whose only handlers are disabled is passed
  // over and the search goes on to its parent.
  for (const Component* c : object.GetComponents<Component>())
    if (c->isActiveAndEnabled() && (dynamic_cast<const Roles*>(c) || ...)) return true;
  return false;
}

bool PlaysPress(const GameObject& o) {
  return Plays<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(o);
}

bool PlaysDrag(const GameObject& o) { return Plays<IBeginDragHandler, IDragHandler, IEndDragHandler>(o); }

template <class Pred>
GameObject* FindUp(GameObject* from, Pred plays) {
  // The walk starts at the object itself, so the nearest match wins; a null start gives null.
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
    if (plays(t->gameObject())) return &t->gameObject();
  return nullptr;
}

// Calls `call` on every live component of `target` playing Role. The list is taken first, since a
// handler may add components.
template <class Role, class F>
void Execute(GameObject* target, const char* hook, F call) {
  if (!target || target->IsDestroying()) return;
  std::vector<Ref<Component>> receivers;
  for (Component* c : target->GetComponents<Component>())
    if (dynamic_cast<Role*>(c)) receivers.emplace_back(c);
  for (const Ref<Component>& r : receivers) {
    // Checked again before each call, because an earlier receiver may have destroyed or disabled
    // this one.
    Component* c = r.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    World::Guard(target, hook, [&] { call(*dynamic_cast<Role*>(c)); });
  }
}

}  // namespace

EventSystem& EventSystem::Instance() {
  EventSystem* system = Current();
  if (!system) throw MissingReferenceError("the engine has no EventSystem");
  return *system;
}

EventSystem* EventSystem::Current() {
  return Engine::Exists() ? Engine::Current().GetSubsystem<EventSystem>() : nullptr;
}

void EventSystem::PushPointer(PointerAction action, glm::vec2 pixel, int pointerId) {
  queue_.push_back({action, pixel, pointerId});
}

void EventSystem::SetWorldRaycaster(std::function<GameObject*(glm::vec2)> raycaster) {
  worldRaycaster_ = std::move(raycaster);
}

void EventSystem::OnInput() { ProcessQueued(); }

void EventSystem::ProcessQueued() {
  // Handlers may queue more input (tests do); that input waits for the next call.
  std::vector<Queued> batch;
  batch.swap(queue_);
  for (const Queued& q : batch) {
    switch (q.action) {
      case PointerAction::Down:
        Down(q.pixel, q.pointerId);
        break;
      case PointerAction::Move:
        Move(q.pixel, q.pointerId);
        break;
      case PointerAction::Up:
        Up(q.pixel, q.pointerId);
        break;
    }
  }
}

GameObject* EventSystem::RaycastUi(glm::vec2 pixel) const {
  if (!Engine::Exists()) return nullptr;
  const std::vector<UiGraphicVisit> graphics = UiLayout::Graphics(Engine::Current().world());
  // Walked from the back, so the last graphic in the list that contains the pixel wins. One that
  // ignores raycasts, or whose group lets them through, is skipped and the next one beneath gets
  // its chance.
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    if (!it->graphic->raycastTarget() || !it->group.blocksRaycasts) continue;
    std::optional<glm::vec2> local = UiLayout::ScreenToLocal(it->frame.toScreen, pixel);
    if (local && it->frame.rect.Contains(*local)) return &it->graphic->gameObject();
  }
  return nullptr;
}

GameObject* EventSystem::Raycast(glm::vec2 pixel) const { return Resolve(pixel).current; }

EventSystem::Targets EventSystem::Resolve(glm::vec2 pixel) const {
  Targets t;
  GameObject* ui = RaycastUi(pixel);
  GameObject* uiPress = FindUp(ui, PlaysPress);
  GameObject* uiDrag = FindUp(ui, PlaysDrag);
  // A drag surface has a drag role but no press role up its chain. With a 3D object beneath that
  // plays only a press role, that object takes the press and the surface the drag; with nothing
  // beneath, press stays null and the pointer can drag but not click.
  const bool surface = ui && !uiPress && uiDrag;
  if (ui && !surface) {
    t.current = ui;
    t.press = uiPress;
    t.drag = uiDrag;
    if (!t.press) {
      t.press = ui;
      t.pressFallback = true;
    }
    return t;
  }
  GameObject* world = worldRaycaster_ ? worldRaycaster_(pixel) : nullptr;
  t.current = world ? world : ui;
  if (world) {
    t.press = FindUp(world, PlaysPress);
    if (!t.press) {
      t.press = world;
      t.pressFallback = true;
    }
    t.drag = FindUp(world, PlaysDrag);
  }
  if (!t.drag && surface) t.drag = uiDrag;
  return t;
}

float EventSystem::DragThresholdPixels() const {
  // Scales with screen width alone: at 621 pixels wide, 10 * 621 / 1242 gives 5 pixels.
  return kDragThreshold * Canvas::ScreenSize().x / kReferenceWidth;
}

bool EventSystem::IsPointerDown(int pointerId) const { return pointers_.contains(pointerId); }

void EventSystem::FillObjects(PointerState& s) const {
  // Once OnPointerUp has gone out early, handlers see no pressed object, though the press Ref
  // itself is kept.
  s.data.pointerPress = s.pressReleased ? nullptr : s.press.Get();
  s.data.pointerDrag = s.drag.Get();
  s.data.pointerPressRaycast = s.pressRaycast.Get();
}

void EventSystem::Down(glm::vec2 pixel, int pointerId) {
  // A second Down for a held pointer first ends the old press, so its receivers still get their
  // release. Passing the last known position keeps Up from making a move of it.
  if (pointers_.contains(pointerId)) Up(pointers_[pointerId].data.position, pointerId);
  PointerState& s = pointers_[pointerId];
  const Targets t = Resolve(pixel);
  s.data.pointerId = pointerId;
  s.data.position = s.data.pressPosition = pixel;
  s.data.eligibleForClick = t.press != nullptr;
  s.data.pointerCurrentRaycast = t.current;
  s.press = t.press;
  s.pressFallback = t.pressFallback;
  s.drag = t.drag;
  s.pressRaycast = t.current;
  FillObjects(s);
  // A fallback object plays no press role, so there is nothing to call; it is remembered for the
  // click in Up.
  if (!s.pressFallback)
    Execute<IPointerDownHandler>(t.press, "OnPointerDown",
                                 [&](IPointerDownHandler& h) { h.OnPointerDown(pointers_[pointerId].data); });
}

void EventSystem::Move(glm::vec2 pixel, int pointerId) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;  // hovering: nothing to do
  PointerState& s = it->second;
  // Taken before position is overwritten, as it needs the previous one.
  s.data.delta = pixel - s.data.position;
  s.data.position = pixel;
  s.data.pointerCurrentRaycast = Resolve(pixel).current;
  FillObjects(s);
  GameObject* drag = s.drag.Get();
  if (!drag) return;
  // Measured from the press position, not the last one, so many small moves add up to a drag.
  if (!s.data.dragging && glm::length(pixel - s.data.pressPosition) >= DragThresholdPixels()) {
    s.data.dragging = true;
    Execute<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(s.data); });
    s.data.eligibleForClick = false;  // a drag is never a tap
    GameObject* press = s.press.Get();
    // When one object takes both press and drag, its OnPointerUp waits for the real release in Up.
    if (press != drag && !s.pressReleased) {
      if (!s.pressFallback)
        Execute<IPointerUpHandler>(press, "OnPointerUp",
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
      // Set for a fallback press too, so Up neither releases nor clicks that object.
      s.pressReleased = true;
      FillObjects(s);
    }
  }
  if (s.data.dragging) Execute<IDragHandler>(drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(s.data); });
}

void EventSystem::Up(glm::vec2 pixel, int pointerId) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  // Must come before the click test: this last move may pass the drag threshold, which clears
  // eligibleForClick.
  if (pixel != it->second.data.position) Move(pixel, pointerId);
  PointerState& s = pointers_[pointerId];
  const Targets now = Resolve(pixel);
  s.data.pointerCurrentRaycast = now.current;
  FillObjects(s);
  GameObject* press = s.pressReleased ? nullptr : s.press.Get();
  if (press && !s.pressFallback)
    Execute<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
  // Compares press receivers, not the objects hit: pressing a button's label and releasing on its
  // icon still clicks, as both walk up to the same button. A fallback press has no such parent, so
  // the release must hit the very same object.
  if (press && s.data.eligibleForClick && now.press == press && !press->IsDestroying()) {
    // Every live component hears the tap: IPointerClickHandler and Component share OnPointerClick.
    std::vector<Ref<Component>> receivers;
    for (Component* c : press->GetComponents<Component>()) receivers.emplace_back(c);
    for (const Ref<Component>& r : receivers) {
      Component* c = r.Get();
      if (!c || !c->isActiveAndEnabled()) continue;
      World::Guard(press, "OnPointerClick", [&] { c->OnPointerClick(s.data); });
    }
  }
  if (s.data.dragging)
    Execute<IEndDragHandler>(s.drag.Get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(s.data); });
  // Erased last, so IsPointerDown still returns true inside the release, click and end-drag
  // handlers.
  pointers_.erase(pointerId);
}

}  // namespace ck
