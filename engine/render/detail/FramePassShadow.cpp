// The shadow pass: casters into the light's depth map.
#include "engine/render/detail/FramePass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/detail/RendererGpu.h"

namespace ck::detail {

using namespace gl;

void FramePass::ShadowPass() {
  std::vector<Instance> casters;
  std::vector<const Item*> order;
  for (const Item& item : items_)
    if (item.castShadow) order.push_back(&item);
  // Returning here leaves shadows_ false, so the meshes are drawn without shadows.
  if (order.empty() || shadowStrength_ <= 0.0f) return;
  // Depth needs no texture, so sharing a mesh is enough to share a call.
  std::stable_sort(order.begin(), order.end(),
                   [](const Item* a, const Item* b) { return a->mesh < b->mesh; });
  for (const Item* item : order) casters.push_back(item->instance);

  const glm::vec3 centre = sceneBounds_.center;
  // Half the diagonal of the bounds, so the sphere holds the whole box unless capped; the lower
  // limit avoids an empty projection.
  const float radius = std::clamp(glm::length(sceneBounds_.extents), 1.0f, kMaxShadowRadius);
  // lookAt breaks down when up is parallel to the view, so a nearly vertical light uses z.
  const glm::vec3 up = std::abs(toLight_.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // At radius 10 the eye stands 20 away and the sphere spans depths 10 to 30, inside the range
  // 0.01 to 40.
  const glm::mat4 view = glm::lookAt(centre + toLight_ * radius * 2.0f, centre, up);
  lightMatrix_ = glm::ortho(-radius, radius, -radius, radius, 0.01f, radius * 4.0f) * view;

  glBindFramebuffer(GL_FRAMEBUFFER, gpu_.shadowFbo);
  glViewport(0, 0, kShadowSize, kShadowSize);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depths slightly away from the light, so lit surfaces do not shadow themselves.
  glPolygonOffset(1.5f, 2.0f);
  gpu_.depth.Use();
  gpu_.depth.Set("uLight", lightMatrix_);
  Upload(casters);
  for (std::size_t begin = 0; begin < order.size();) {
    std::size_t end = begin + 1;
    while (end < order.size() && order[end]->mesh == order[begin]->mesh) ++end;
    DrawInstances(*order[begin]->mesh, begin, end - begin);
    begin = end;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  shadows_ = true;
}

}  // namespace ck::detail
