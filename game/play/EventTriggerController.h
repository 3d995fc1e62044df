#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventTrigger.h"

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// Rewires the event trigger on its own object so that pointer down, pointer up and drag each call a
/// replaceable action. Entries authored on the trigger are discarded at creation.
class EventTriggerController : public ck::Component {
 public:
  using Action = std::function<void()>;

  /// Called on pointer down; read when the event fires, so an action assigned later takes effect.
  Action OnPointerDown = NoOp();
  /// Called on pointer up.
  Action OnPointerUp = NoOp();
  /// Called on every drag movement.
  Action OnDrag = NoOp();

  /// The event trigger of the same object (null when the object has none).
  ck::EventTrigger* eventTrigger() const { return _eventTrigger.Get(); }

  void Awake() override { SetEventTriggers(); }

  static void Register(ck::ComponentRegistry& registry);

 private:
  /// The one shared, stateless action that does nothing.
  static const Action& NoOp();
  void SetEventTriggers();

  ck::Ref<ck::EventTrigger> _eventTrigger;
};

}  // namespace curvekick
