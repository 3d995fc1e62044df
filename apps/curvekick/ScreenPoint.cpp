/*
 * Finds the pixel to tap for an object, trying its UI rect first and then its place in the main
 * camera's view.
 */
#include "apps/curvekick/ScreenPoint.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponent.h"
#include "engine/ui/UiQuery.h"

namespace ck {

std::optional<glm::vec2> ScreenPoint::Of(const GameObject& object) {
  if (const auto ui = UiQuery::Describe(object)) return ui->rect.center();
  const Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  glm::vec3 centre = object.transform().position();
  bool first = true;
  Bounds box;
  for (const RenderComponent* r : object.GetComponentsInChildren<RenderComponent>()) {
    const Bounds b = r->bounds();
    // The first bounds replace the default box, which would otherwise be merged into the result.
    if (first)
      box = b;
    else
      box.Encapsulate(b);
    first = false;
  }
  if (!first) centre = box.center;
  const glm::vec3 p = camera->WorldToScreenPoint(centre);
  // Points level with or behind the camera have no usable pixel.
  if (p.z <= 0) return std::nullopt;
  return glm::vec2(p.x, p.y);
}

}  // namespace ck
