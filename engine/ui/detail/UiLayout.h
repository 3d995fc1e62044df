#pragma once

#include <array>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

namespace ck {

class Canvas;
class GameObject;
class Graphic;
class World;

/// Where an object of a canvas sits: its rectangle in local units (pivot at the origin) and the map
/// from local units to screen pixels.
struct UiFrame {
  glm::mat4 toScreen{1.0f};
  UiRect rect;
};

/// A graphic met while walking the canvases, with everything its drawing and hit testing need.
struct UiGraphicVisit {
  const Graphic* graphic;
  UiFrame frame;
  CanvasGroup::Effect group;
};

/// Lays out canvases: frames of single objects, and walks of whole canvases in drawing order.
class UiLayout {
 public:
  /// The frame of a root canvas object on the current screen.
  static UiFrame RootFrame(const Canvas& canvas);
  /// The frame of `child` inside its parent's frame (syncs the child's RectTransform).
  static UiFrame ChildFrame(const UiFrame& parent, const GameObject& child);
  /// The frame of any object, or nothing when it is not under a canvas.
  static std::optional<UiFrame> FrameOf(const GameObject& object);
  /// Root canvases that are live, in drawing order (ascending sortOrder, then creation order).
  static std::vector<const Canvas*> RootCanvases(const World& world);
  /// Every live graphic of the live root canvases, in drawing order.
  static std::vector<UiGraphicVisit> Graphics(const World& world);
  /// The corners of `frame`'s rect on screen: bottom-left, top-left, top-right, bottom-right.
  static std::array<glm::vec2, 4> ScreenCorners(const UiFrame& frame);
  /// The screen-aligned rectangle around `corners`.
  static UiRect ScreenBounds(const std::array<glm::vec2, 4>& corners);
  /// Maps a pixel through the inverse of `toScreen`; nothing when the map is degenerate (zero scale).
  static std::optional<glm::vec2> ScreenToLocal(const glm::mat4& toScreen, glm::vec2 pixel);
};

}  // namespace ck
