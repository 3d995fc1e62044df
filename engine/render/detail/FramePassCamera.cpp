// The camera pass: the sky or clear, opaque and transparent meshes, then lines, trails and particles.
#include "engine/render/detail/FramePass.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/detail/RendererGpu.h"

namespace ck::detail {

using namespace gl;

// Draws the collected frame through one camera. Collect and SetLight must have run, and ShadowPass
// too if shadows are wanted, as its matrix, depth texture and shadows_ flag are read here.
void FramePass::CameraPass(const Camera& camera, GraphicsDevice& device) {
  // ShadowPass leaves its own framebuffer and viewport set, so both are set again.
  device.BindTarget();
  glViewport(x_, y_, width_, height_);
  // A camera's clear stays inside the frame (the bars beside a landscape frame stay black).
  glEnable(GL_SCISSOR_TEST);
  // glClear ignores the viewport and obeys only the scissor box.
  glScissor(x_, y_, width_, height_);
  Clear(camera);
  glDisable(GL_SCISSOR_TEST);
  const glm::mat4 viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
  const Transform& ct = camera.transform();
  detail::ViewBasis basis{ct.position(), ct.right(), ct.up(), ct.forward()};

  std::vector<const Item*> opaque, transparent;
  // The lists point into items_, which must not grow while they are in use.
  for (const Item& item : items_)
    if (InMask(camera.cullingMask, item.layer)) (item.transparent ? transparent : opaque).push_back(&item);
  // Puts equal keys side by side so that DrawItems can merge them; the depth test makes the order
  // harmless for opaque meshes.
  std::stable_sort(opaque.begin(), opaque.end(),
                   [](const Item* a, const Item* b) { return a->Key() < b->Key(); });
  // Far to near, so what is behind shows through.
  std::stable_sort(transparent.begin(), transparent.end(), [&](const Item* a, const Item* b) {
    // Compares depth along the view direction, not straight-line distance from the camera.
    return glm::dot(a->center - basis.position, basis.forward) >
           glm::dot(b->center - basis.position, basis.forward);
  });
  // One buffer holds both lists, opaque first, in exactly the order they are drawn. With 10 opaque
  // and 4 transparent items, the transparent ones sit at 10 to 13, which is why opaque.size() is
  // passed as their first instance.
  std::vector<Instance> instances;
  for (const Item* item : opaque) instances.push_back(item->instance);
  for (const Item* item : transparent) instances.push_back(item->instance);

  if (!instances.empty()) {
    gpu_.mesh.Use();
    gpu_.mesh.Set("uViewProj", viewProj);
    gpu_.mesh.Set("uLight", lightMatrix_);
    gpu_.mesh.Set("uTex", 0);
    gpu_.mesh.Set("uShadow", 1);
    gpu_.mesh.Set("uToLight", toLight_);
    gpu_.mesh.Set("uLightColor", lightColor_);
    gpu_.mesh.Set("uSky", sky_);
    gpu_.mesh.Set("uGround", ground_);
    gpu_.mesh.Set("uShadowStrength", shadowStrength_);
    gpu_.mesh.Set("uShadowTexel", glm::vec2(1.0f / kShadowSize));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, gpu_.shadowTexture);
    Upload(instances);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The view turns z around (the camera looks along +z), which mirrors the picture: fronts wind
    // clockwise.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawItems(opaque, 0);
    glEnable(GL_BLEND);
    // Alpha has its own factors so the target's coverage is kept: alpha 0.5 over 1.0 gives 0.5 +
    // 0.5 = 1.0, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent meshes are tested against the opaque depth but write none, so they do not cut
    // each other out.
    glDepthMask(GL_FALSE);
    DrawItems(transparent, opaque.size());
  }
  SpritePass(camera, viewProj, basis);
  // Depth writes were off for blending; left off, they would also block later depth clears.
  glDepthMask(GL_TRUE);
}

void FramePass::Clear(const Camera& camera) {
  // glClear leaves the depth buffer untouched while depth writes are off.
  glDepthMask(GL_TRUE);
  switch (camera.clearFlags) {
    case Camera::ClearFlags::Sky:
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_BLEND);
      glDisable(GL_CULL_FACE);
      gpu_.sky.Use();
      gpu_.sky.Set("uTop", glm::vec3(camera.skyTop.vec()));
      gpu_.sky.Set("uBottom", glm::vec3(camera.skyBottom.vec()));
      gpu_.sky.Set("uHeight", static_cast<float>(height_));
      // The sky's three vertices need no vertex buffer, but a core profile still wants a vertex
      // array bound.
      glBindVertexArray(gpu_.emptyVao);
      Draw(GL_TRIANGLES, 0, 3);
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case Camera::ClearFlags::SolidColor: {
      const Color c = camera.backgroundColor;
      // The background's own alpha is ignored; the cleared frame is opaque.
      glClearColor(c.r, c.g, c.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case Camera::ClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case Camera::ClearFlags::Nothing:
      break;
  }
}

// Draws each run of neighbours with equal keys in one instanced call. The list is not reordered,
// so transparent items merge only when adjacent: keys A A B A take three calls. `firstInstance` is
// where the list starts in the uploaded buffer.
void FramePass::DrawItems(const std::vector<const Item*>& items, std::size_t firstInstance) {
  for (std::size_t begin = 0; begin < items.size();) {
    const Item& head = *items[begin];
    std::size_t end = begin + 1;
    while (end < items.size() && items[end]->Key() == head.Key()) ++end;
    gpu_.mesh.Set("uUnlit", head.unlit ? 1 : 0);
    // shadows_ stays false when ShadowPass had nothing to draw, so the shadow map is not used
    // then.
    gpu_.mesh.Set("uShadowOn", head.receiveShadow && shadows_ ? 1 : 0);
    head.texture->Bind(0);
    if (head.mesh->doubleSided())
      glDisable(GL_CULL_FACE);
    else
      glEnable(GL_CULL_FACE);
    DrawInstances(*head.mesh, firstInstance + begin, end - begin);
    begin = end;
  }
}

void FramePass::SpritePass(const Camera& camera, const glm::mat4& viewProj, const detail::ViewBasis& basis) {
  // Groups by texture: lines and trails are plain (white), particles by their picture.
  std::vector<std::pair<const Texture*, std::vector<SpriteVertex>>> groups;
  // Finds or adds a texture's group; groups keep the order of first use. The reference holds only
  // until the next call, since adding a group can move the others.
  auto group = [&](const Texture* t) -> std::vector<SpriteVertex>& {
    for (auto& g : groups)
      if (g.first == t) return g.second;
    groups.emplace_back(t, std::vector<SpriteVertex>());
    return groups.back().second;
  };
  const Texture* white = Texture::White().get();
  const double now = Engine::Exists() ? Time::Now() : 0.0;
  for (const LineRenderer* l : lines_)
    if (InMask(camera.cullingMask, l->layer)) detail::AppendLine(group(white), *l, basis);
  for (const TrailRenderer* t : trails_)
    if (InMask(camera.cullingMask, t->layer)) detail::AppendTrail(group(white), *t, now, basis);
  for (const ParticleSystem* p : particles_)
    if (InMask(camera.cullingMask, p->layer)) {
      // Particles without a texture join the white group of the lines and trails.
      const auto& texture = p->resolvedTexture();
      detail::AppendParticles(group(texture ? texture.get() : white), *p, basis);
    }
  std::vector<SpriteVertex> all;
  std::vector<std::pair<const Texture*, std::pair<std::size_t, std::size_t>>> runs;
  for (auto& [texture, vertices] : groups) {
    if (vertices.empty()) continue;
    // Start and count are noted before the vertices are appended: groups of 12 and 30 vertices
    // become {0, 12} and {12, 30}.
    runs.push_back({texture, {all.size(), vertices.size()}});
    all.insert(all.end(), vertices.begin(), vertices.end());
  }
  // Leaves the depth mask as the meshes set it; CameraPass turns it back on.
  if (all.empty()) return;
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gpu_.sprite.Use();
  gpu_.sprite.Set("uViewProj", viewProj);
  gpu_.sprite.Set("uTex", 0);
  UploadSprites(all);
  for (const auto& [texture, range] : runs) {
    texture->Bind(0);
    glBindVertexArray(gpu_.spriteVao);
    Draw(GL_TRIANGLES, range.first, range.second);
  }
}

}  // namespace ck::detail
