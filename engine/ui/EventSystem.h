#pragma once

#include <functional>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/PointerEventData.h"

namespace ck {

class GameObject;

/// What a pointer did.
enum class PointerAction { Down, Move, Up };

/// Turns pointer input into down, up, click, begin-drag, drag and end-drag events (a core Subsystem;
/// OnInput processes the input queued since the last frame, in order).
///
/// Who receives what. Under the pointer lie the topmost UI graphic that is a raycast target (canvases by
/// descending sortOrder, later siblings first; canvas groups may let the pointer through) and the 3D
/// object the world raycaster returns (the app wires a physics ray through the main camera). From a hit
/// object the system walks up the parents to the first object with a handler of the role:
///  - a UI element that plays a press role (down, up or click) or no role at all is on top: it takes the
///    press and the drags, and blocks what lies beneath (buttons over the play surface, panels);
///  - a UI element that plays only drag roles is a drag surface: the 3D object beneath takes the press
///    and, if it plays a drag role, the drags; otherwise the surface takes the drags.
/// When no object up the chain plays a press role, the hit object itself takes the press: its components
/// get Component::OnPointerClick on a tap. Every live component of the receiving object that plays the
/// role is called, in component order.
///
/// A drag begins once the pointer is kDragThreshold reference pixels from where it went down (scaled by
/// the screen width over the reference width 1242: 10 px at 1242 wide, 8.7 px at 1080); OnBeginDrag is
/// followed at once by the first OnDrag, and the press can no longer become a tap (when the drag goes to
/// another object than the press, that object gets OnPointerUp right then). Without a drag receiver no
/// drag begins, so a sloppy tap on a button still clicks. A release sends OnPointerUp, then
/// OnPointerClick when the release lies over the pressed object, then OnEndDrag when dragging. A release
/// away from the last position is first handled as a move. Exceptions escaping a handler are logged with
/// the object's name, and dispatch goes on.
class EventSystem : public Subsystem {
 public:
  static constexpr float kDragThreshold = 10.0f;     // pixels at the reference width
  static constexpr float kReferenceWidth = 1242.0f;  // pixels

  /// The engine's event system; throws MissingReferenceError when the engine has none.
  static EventSystem& Instance();
  /// The engine's event system, or nullptr.
  static EventSystem* Current();

  /// Queues pointer input; pixel origin bottom-left, y up.
  void PushPointer(PointerAction action, glm::vec2 pixel, int pointerId = 0);
  /// Finds 3D objects under a pixel when no UI element is there (nullptr: nothing).
  void SetWorldRaycaster(std::function<GameObject*(glm::vec2 pixel)> raycaster);

  void OnInput() override;
  /// Dispatches the queued input now (OnInput does this once a frame).
  void ProcessQueued();

  /// Topmost UI element under a pixel that is a raycast target, or nullptr.
  GameObject* RaycastUi(glm::vec2 pixel) const;
  /// The UI element under the pixel, else the 3D object the world raycaster finds, else nullptr.
  GameObject* Raycast(glm::vec2 pixel) const;
  /// The drag threshold on the current screen, pixels.
  float DragThresholdPixels() const;
  /// True while the pointer is down.
  bool IsPointerDown(int pointerId = 0) const;

 private:
  struct Queued {
    PointerAction action;
    glm::vec2 pixel;
    int pointerId;
  };
  struct PointerState {
    PointerEventData data;
    Ref<GameObject> press;
    Ref<GameObject> drag;
    Ref<GameObject> pressRaycast;
    bool pressFallback = false;  // press went to the hit object, which plays no press role
    bool pressReleased = false;  // OnPointerUp already sent (a drag went elsewhere)
  };
  struct Targets {
    GameObject* current = nullptr;  // what pointerCurrentRaycast reports
    GameObject* press = nullptr;
    bool pressFallback = false;
    GameObject* drag = nullptr;
  };
  Targets Resolve(glm::vec2 pixel) const;
  void Down(glm::vec2 pixel, int pointerId);
  void Move(glm::vec2 pixel, int pointerId);
  void Up(glm::vec2 pixel, int pointerId);
  void FillObjects(PointerState& state) const;

  std::vector<Queued> queue_;
  std::map<int, PointerState> pointers_;
  std::function<GameObject*(glm::vec2)> worldRaycaster_;
};

}  // namespace ck
