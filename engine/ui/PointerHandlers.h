#pragma once

#include "engine/ui/PointerEventData.h"

// Pointer handler roles. A component implements any subset; the event system finds the receiving object
// by walking up from the object under the pointer and calls every live component of it playing the role.

namespace ck {

/// Receives the press of a pointer that went down over its object or a child of it.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

/// Receives the release of a pointer whose press it received.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

/// Receives a tap: press and release over the same object, with no drag in between. Has the same
/// signature as Component::OnPointerClick, so one override serves both.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

/// Receives the start of a drag (the pointer moved past the drag threshold after a press on it).
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

/// Receives every movement of a drag, the first one in the same dispatch as OnBeginDrag.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& eventData) = 0;
};

/// Receives the release that ends a drag.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace ck
