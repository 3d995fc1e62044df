#pragma once

#include <glm/glm.hpp>

namespace ck {

class GameObject;

/// One pointer's state as the event system hands it to handlers. The same record goes to every handler
/// of one event. Object pointers are valid only during the call that receives the record.
struct PointerEventData {
  glm::vec2 position{0.0f};       // pixels, origin bottom-left
  glm::vec2 pressPosition{0.0f};  // where the pointer went down, pixels
  glm::vec2 delta{0.0f};          // movement since this pointer's previous event, pixels
  int pointerId = 0;
  GameObject* pointerPress = nullptr;           // the object that took the press (down, up or click role)
  GameObject* pointerDrag = nullptr;            // the object that receives this pointer's drags
  GameObject* pointerCurrentRaycast = nullptr;  // topmost object under the pointer now (UI, then 3D)
  GameObject* pointerPressRaycast = nullptr;    // topmost object under the pointer when it went down
  bool dragging = false;                        // a drag has begun (the pointer moved past the threshold)
  bool eligibleForClick = false;                // release over the pressed object will click
};

}  // namespace ck
