/*
 * Places a rectangle relative to its parent's by anchors, pivot and size, and converts between its
 * local units and screen pixels. The position lives both here and in the Transform, and Sync
 * reconciles the two whenever the anchored position is read or set. Frames and screen matrices
 * come from UiLayout.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/detail/UiLayout.h"

namespace ck {

namespace {

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) { return a + (b - a) * t; }

}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
  if (RectTransform* rt = object.GetComponent<RectTransform>()) return *rt;
  return object.AddComponent<RectTransform>();
}

// The point between the anchors picked by the pivot, per axis. For a parent spanning 0 to 200 with
// anchors 0 and 1 and pivot 0.25, it lies at 50.
glm::vec2 RectTransform::AnchorReference(const UiRect& parentRect) const {
  return parentRect.min() + parentRect.size() * Lerp(anchorMin_, anchorMax_, pivot_);
}

UiRect RectTransform::RectIn(const UiRect& parentRect) const {
  // sizeDelta_ adds to the span between the anchors: with a parent 200 wide, anchors 0 and 1 and a
  // delta of -20, the width is 180. With equal anchors it is the whole size.
  const glm::vec2 size = parentRect.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::Sync(const UiRect& parentRect) const {
  const glm::vec2 reference = AnchorReference(parentRect);
  const glm::vec3 local = transform().localPosition();
  // Comparing with the last written value tells an outside move from a parent resize. With
  // reference 50 and anchored 10, 60 is written; if code then moves the transform to 75, anchored
  // becomes 25. If instead the reference shifts to 80, anchored stays 10 and the transform goes to
  // 90.
  const glm::vec2 current(local.x, local.y);
  // Someone else moved the transform since we last placed it: its position is the truth now.
  if (synced_ && current != lastWritten_) anchoredPosition_ = current - reference;
  const glm::vec2 wanted = reference + anchoredPosition_;
  if (current != wanted) transform().SetLocalPosition(glm::vec3(wanted, local.z));
  lastWritten_ = wanted;
  synced_ = true;
}

UiRect RectTransform::ParentRect() const {
  const Transform* parent = transform().parent();
  if (!parent) return {};
  std::optional<UiFrame> frame = UiLayout::FrameOf(parent->gameObject());
  return frame ? frame->rect : UiRect{};
}

glm::vec2 RectTransform::anchoredPosition() const {
  const Canvas* canvas = gameObject().GetComponent<Canvas>();
  // A root canvas is not placed by a parent rectangle, so its stored value is returned without a
  // sync.
  if (!(canvas && canvas->isRootCanvas())) Sync(ParentRect());
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
  anchoredPosition_ = v;
  synced_ = false;  // the value just set wins over the transform
  Sync(ParentRect());
}

UiRect RectTransform::rect() const {
  const Canvas* canvas = gameObject().GetComponent<Canvas>();
  if (canvas && canvas->isRootCanvas()) return UiLayout::RootFrame(*canvas).rect;
  return RectIn(ParentRect());
}

glm::mat4 RectTransform::LocalToScreenMatrix() const {
  std::optional<UiFrame> frame = UiLayout::FrameOf(gameObject());
  return frame ? frame->toScreen : glm::mat4(1.0f);
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
  std::optional<UiFrame> frame = UiLayout::FrameOf(gameObject());
  if (!frame) {
    // Not under a canvas: one unit is one pixel, around the transform's local position.
    const glm::vec3 p = transform().localPosition();
    UiFrame loose;
    loose.rect = RectIn({});
    // glm matrices are stored by column, so column 3 is the translation.
    loose.toScreen[3] = glm::vec4(p.x, p.y, 0.0f, 1.0f);
    return UiLayout::ScreenCorners(loose);
  }
  return UiLayout::ScreenCorners(*frame);
}

UiRect RectTransform::ScreenRect() const { return UiLayout::ScreenBounds(ScreenCorners()); }

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 pixel) const {
  // Falls back to zero when the pixel cannot be mapped, which looks the same as a hit on the
  // pivot; ContainsScreenPoint therefore tests the optional itself.
  return UiLayout::ScreenToLocal(LocalToScreenMatrix(), pixel).value_or(glm::vec2(0.0f));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 pixel) const {
  std::optional<UiFrame> frame = UiLayout::FrameOf(gameObject());
  if (!frame) return false;
  std::optional<glm::vec2> local = UiLayout::ScreenToLocal(frame->toScreen, pixel);
  return local && frame->rect.Contains(*local);
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  // Does not stop at the first canvas: each one found higher up replaces the last, leaving the
  // outermost.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

}  // namespace ck
