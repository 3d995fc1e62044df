// What a frame draws, collected once for its passes, and the draw calls they share.
#include "engine/render/detail/FramePass.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/detail/RendererGpu.h"

namespace ck::detail {

using namespace gl;

namespace {

// Points attributes 3 to 8 at the instances starting with `first`, which lets several draws share
// one buffer without a base-instance call. An Instance is six vec4s, 96 bytes, so first = 5 starts
// at byte 480 and its colour (k = 4) at 544. The settings go into the bound vertex array, so the
// mesh must be bound before.
void SetInstanceAttributes(GLuint buffer, std::size_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const auto base = static_cast<std::uintptr_t>(first * sizeof(Instance));
  for (int k = 0; k < 6; ++k) {
    const GLuint location = 3 + k;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(base + sizeof(glm::vec4) * k));
    // Advances once per instance instead of once per vertex.
    glVertexAttribDivisor(location, 1);
  }
}

}  // namespace

// From the world's registries of each kind drawn, in world order.
void FramePass::Collect(World& world) {
  // AddMesh does its own filtering. Layers are not tested here, since each camera has its own
  // mask.
  world.ForEachOfKind<MeshRenderer>([&](MeshRenderer& r) { AddMesh(&r); });
  world.ForEachOfKind<LineRenderer>([&](LineRenderer& l) {
    if (l.enabled()) lines_.push_back(&l);
  });
  world.ForEachOfKind<TrailRenderer>([&](TrailRenderer& t) {
    if (t.enabled()) trails_.push_back(&t);
  });
  world.ForEachOfKind<ParticleSystem>([&](ParticleSystem& p) {
    if (p.enabled() && p.particleCount() > 0) particles_.push_back(&p);
  });
}

void FramePass::AddMesh(const MeshRenderer* r) {
  if (!r->enabled() || !r->mesh() || r->mesh()->indices().empty()) return;
  const Material& m = *r->sharedMaterial();
  Item item{};
  // Mesh and texture are kept as plain pointers, so their owners must keep them alive until the
  // frame's passes are done.
  item.mesh = r->mesh().get();
  item.texture = m.mainTexture() ? m.mainTexture().get() : Texture::White().get();
  item.unlit = m.unlit();
  item.transparent = m.transparent();
  item.receiveShadow = r->receiveShadow;
  // Transparent meshes never cast, whatever the renderer says.
  item.castShadow = r->castShadow && !m.transparent();
  item.layer = r->layer;
  const glm::mat4 world = r->transform().localToWorldMatrix();
  for (int k = 0; k < 4; ++k) item.instance.model[k] = world[k];
  item.instance.color = m.color().vec();
  item.instance.uv = glm::vec4(m.mainTextureScale(), m.mainTextureOffset());
  item.center = glm::vec3(world * glm::vec4(item.mesh->bounds().center, 1.0f));
  // The first mesh replaces the default bounds instead of growing them, so this has to come before
  // the push_back. ShadowPass fits the light's view to the result.
  sceneBounds_ = items_.empty() ? r->bounds() : Grow(sceneBounds_, r->bounds());
  items_.push_back(item);
}

void FramePass::SetLight(const Light& light) {
  toLight_ = -light.direction;
  // A zero direction cannot be normalized, so light then comes from straight above.
  toLight_ = glm::dot(toLight_, toLight_) > 0 ? glm::normalize(toLight_) : glm::vec3(0, 1, 0);
  lightColor_ = glm::vec3(light.color.vec()) * light.intensity;
  sky_ = glm::vec3(light.ambientSky.vec());
  ground_ = glm::vec3(light.ambientGround.vec());
  shadowStrength_ = std::clamp(light.shadowStrength, 0.0f, 1.0f);
}

Bounds FramePass::Grow(Bounds a, const Bounds& b) {
  a.Encapsulate(b);
  return a;
}

// Replaces the whole instance buffer, so draws that need the earlier contents must be issued
// before the next call. The shadow and camera passes each upload their own list.
void FramePass::Upload(const std::vector<Instance>& instances) {
  glBindBuffer(GL_ARRAY_BUFFER, gpu_.instanceVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)),
               instances.data(), GL_STREAM_DRAW);
}

void FramePass::UploadSprites(const std::vector<SpriteVertex>& vertices) {
  glBindBuffer(GL_ARRAY_BUFFER, gpu_.spriteVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SpriteVertex)),
               vertices.data(), GL_STREAM_DRAW);
}

// Draws `count` copies of the mesh, taking their data from the last Upload, beginning at index
// `first`. Bind comes first because the instance attributes are set on the mesh's vertex array.
void FramePass::DrawInstances(const Mesh& mesh, std::size_t first, std::size_t count) {
  mesh.Bind();
  SetInstanceAttributes(gpu_.instanceVbo, first);
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices().size()), GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(count));
  ++drawCalls_;
}

void FramePass::Draw(GLenum mode, std::size_t first, std::size_t count) {
  glDrawArrays(mode, static_cast<GLint>(first), static_cast<GLsizei>(count));
  // The counter belongs to the caller and is held by reference, so it adds up over all passes.
  ++drawCalls_;
}

}  // namespace ck::detail
