#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// Sits on a stage's full-screen input surface and relays every drag event, unchanged and in list order,
/// to the objects that want swipes (the kick controller, the tutorial hand). The receiver lists are built
/// once, at creation.
class SwipeInput : public ck::Component,
                   public ck::IBeginDragHandler,
                   public ck::IDragHandler,
                   public ck::IEndDragHandler {
 public:
  /// Scene-set: the objects whose components receive forwarded drags, in forwarding order.
  std::vector<ck::Ref<ck::GameObject>> ObjectsUsingSwipe;

  void Awake() override;
  void OnBeginDrag(const ck::PointerEventData& eventData) override;
  void OnDrag(const ck::PointerEventData& eventData) override;
  void OnEndDrag(const ck::PointerEventData& eventData) override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  /// A receiver and the component that plays it; a receiver whose component is gone is skipped.
  template <class Role>
  struct Receiver {
    ck::Ref<ck::Component> owner;
    Role* role;
  };
  template <class Role>
  void Collect(std::vector<Receiver<Role>>& list);
  template <class Role, class Call>
  static void Forward(const std::vector<Receiver<Role>>& list, Call call);

  std::vector<Receiver<ck::IBeginDragHandler>> ibegins;
  std::vector<Receiver<ck::IDragHandler>> idrags;
  std::vector<Receiver<ck::IEndDragHandler>> iends;
};

}  // namespace curvekick
