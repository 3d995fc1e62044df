/*
 * Turns the objects under the root canvases into screen frames and a flat drawing list. RootFrame
 * centres a canvas on the screen, ChildFrame derives a frame from the parent's, and Walk repeats
 * that step down the tree while folding in canvas groups. FrameOf gets one object's frame by
 * climbing to its root canvas and applying the same steps on the way back. No frame is kept
 * between calls.
 */
#include "engine/ui/detail/UiLayout.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace ck {

namespace {

CanvasGroup::Effect Combine(CanvasGroup::Effect effect, const GameObject& object) {
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (!group->enabled()) continue;
    // The reset comes before this group's own values, so those still count. It also drops what
    // earlier groups on the same object added.
    if (group->ignoreParentGroups()) effect = {};
    effect.alpha *= group->alpha();
    effect.interactable = effect.interactable && group->interactable();
    effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts();
  }
  return effect;
}

// Parents go into `out` before their children, so children draw on top. `effect` is passed by
// value, which keeps one subtree's groups from leaking into its siblings. The caller must have
// checked that `object` itself is active.
void Walk(const GameObject& object, const UiFrame& frame, CanvasGroup::Effect effect,
          std::vector<UiGraphicVisit>& out) {
  effect = Combine(effect, object);
  for (const Graphic* g : object.GetComponents<Graphic>())
    if (g->enabled()) out.push_back({g, frame, effect});
  for (const Transform* child : object.transform().children()) {
    const GameObject& c = child->gameObject();
    // Skipping here drops the whole subtree, not just this object.
    if (!c.activeInHierarchy() || c.IsDestroying()) continue;
    Walk(c, UiLayout::ChildFrame(frame, c), effect, out);
  }
}

}  // namespace

UiFrame UiLayout::RootFrame(const Canvas& canvas) {
  const glm::vec2 screen = Canvas::ScreenSize();
  const float scale = canvas.scaleFactor();
  const glm::vec2 size = screen / scale;
  UiFrame frame;
  // The origin is the middle of the screen: 1920 x 1080 at scale 2 gives {-480, -270, 960, 540},
  // and local (-480, -270) lands on pixel (0, 0).
  frame.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
  frame.toScreen = glm::translate(glm::mat4(1.0f), glm::vec3(screen * 0.5f, 0.0f)) *
                   glm::scale(glm::mat4(1.0f), glm::vec3(scale, scale, 1.0f));
  return frame;
}

UiFrame UiLayout::ChildFrame(const UiFrame& parent, const GameObject& child) {
  const Transform& t = child.transform();
  UiFrame frame;
  if (const RectTransform* rt = child.GetComponent<RectTransform>()) {
    rt->Sync(parent.rect);
    frame.rect = rt->RectIn(parent.rect);
  } else {
    // A plain object covers its parent's area, moved by its own local position.
    const glm::vec3 p = t.localPosition();
    // Subtracting the position cancels the translation below: with parent x = -50 and p.x = 10 the
    // rect starts at -60, which the matrix moves back to -50.
    frame.rect = {parent.rect.x - p.x, parent.rect.y - p.y, parent.rect.width, parent.rect.height};
  }
  const glm::vec3 p = t.localPosition();
  // Scale acts first, then rotation, then translation. The position's z is dropped, keeping the
  // origin in the parent's plane.
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), glm::vec3(p.x, p.y, 0.0f)) *
                          glm::mat4_cast(t.localRotation()) * glm::scale(glm::mat4(1.0f), t.localScale());
  frame.toScreen = parent.toScreen * local;
  return frame;
}

std::optional<UiFrame> UiLayout::FrameOf(const GameObject& object) {
  const Canvas* canvas = object.GetComponent<Canvas>();
  // A nested canvas is not a root, so the climb goes on past it.
  if (canvas && canvas->isRootCanvas()) return RootFrame(*canvas);
  const Transform* parent = object.transform().parent();
  if (!parent) return std::nullopt;
  std::optional<UiFrame> parentFrame = FrameOf(parent->gameObject());
  if (!parentFrame) return std::nullopt;
  return ChildFrame(*parentFrame, object);
}

std::vector<const Canvas*> UiLayout::RootCanvases(const World& world) {
  std::vector<const Canvas*> roots;
  world.ForEachOfKind<Canvas>([&](const Canvas& c) {
    if (c.isActiveAndEnabled() && c.isRootCanvas()) roots.push_back(&c);
  });
  // The sort must be stable: canvases with equal sortOrder keep the order in which the world
  // visits them.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
  return roots;
}

std::vector<UiGraphicVisit> UiLayout::Graphics(const World& world) {
  std::vector<UiGraphicVisit> out;
  for (const Canvas* canvas : RootCanvases(world)) Walk(canvas->gameObject(), RootFrame(*canvas), {}, out);
  return out;
}

std::array<glm::vec2, 4> UiLayout::ScreenCorners(const UiFrame& frame) {
  const UiRect& r = frame.rect;
  const glm::vec2 local[4] = {
      {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
  std::array<glm::vec2, 4> out;
  for (int i = 0; i < 4; ++i) out[i] = glm::vec2(frame.toScreen * glm::vec4(local[i], 0.0f, 1.0f));
  return out;
}

UiRect UiLayout::ScreenBounds(const std::array<glm::vec2, 4>& corners) {
  // Starting from a corner rather than from zero keeps the screen origin out of the box.
  glm::vec2 lo = corners[0], hi = corners[0];
  for (const glm::vec2& p : corners) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::optional<glm::vec2> UiLayout::ScreenToLocal(const glm::mat4& toScreen, glm::vec2 pixel) {
  // Only the 2D part matters: x' = a x + c y + e, y' = b x + d y + f.
  const float a = toScreen[0][0], b = toScreen[0][1], c = toScreen[1][0], d = toScreen[1][1];
  const float e = toScreen[3][0], f = toScreen[3][1];
  const float det = a * d - b * c;
  // The determinant is the area scale, and dividing by one near zero would blow up. With scale 2
  // and offset (960, 540) it is 4, and pixel (1160, 640) maps to (100, 50).
  if (std::fabs(det) < 1e-12f) return std::nullopt;
  const float px = pixel.x - e, py = pixel.y - f;
  return glm::vec2((d * px - c * py) / det, (-b * px + a * py) / det);
}

}  // namespace ck
