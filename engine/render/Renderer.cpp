#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/detail/Geometry.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/Program.h"

namespace ck {

using namespace gl;
using detail::SpriteVertex;

namespace {

constexpr int kShadowSize = 2048;          // texels on a side
constexpr float kMaxShadowRadius = 60.0f;  // world units around the scene's centre that get shadows

// Per-instance data of a mesh draw, matching locations 3-8 of the mesh shaders.
struct Instance {
  glm::vec4 model[4];
  glm::vec4 color;
  glm::vec4 uv;  // tiling xy, offset zw
};

// One mesh renderer, flattened for this frame.
struct Item {
  const Mesh* mesh;
  const Texture* texture;
  bool unlit, transparent, receiveShadow, castShadow;
  int layer;
  glm::vec3 center;
  Instance instance;

  auto Key() const { return std::make_tuple(mesh, texture, unlit, receiveShadow); }
};

bool InMask(int mask, int layer) {
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u);
}

void SetInstanceAttributes(GLuint buffer, std::size_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const auto base = static_cast<std::uintptr_t>(first * sizeof(Instance));
  for (int k = 0; k < 6; ++k) {
    const GLuint location = 3 + k;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(base + sizeof(glm::vec4) * k));
    glVertexAttribDivisor(location, 1);
  }
}

}  // namespace

struct Renderer::Gpu {
  std::uint64_t serial = 0;
  bool ok = false;
  detail::Program mesh, depth, sky, sprite;
  GLuint instanceVbo = 0, spriteVao = 0, spriteVbo = 0, emptyVao = 0;
  GLuint shadowFbo = 0, shadowTexture = 0;

  explicit Gpu(std::uint64_t deviceSerial) : serial(deviceSerial) {
    ok = mesh.Build("mesh", detail::Shaders::MeshVertex(), detail::Shaders::MeshFragment()) &&
         depth.Build("depth", detail::Shaders::DepthVertex(), detail::Shaders::DepthFragment()) &&
         sky.Build("sky", detail::Shaders::SkyVertex(), detail::Shaders::SkyFragment()) &&
         sprite.Build("sprite", detail::Shaders::SpriteVertex(), detail::Shaders::SpriteFragment());
    glGenBuffers(1, &instanceVbo);
    glGenVertexArrays(1, &emptyVao);
    glGenVertexArrays(1, &spriteVao);
    glGenBuffers(1, &spriteVbo);
    glBindVertexArray(spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                          reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                          reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                          reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
    glBindVertexArray(0);

    glGenTextures(1, &shadowTexture);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  ~Gpu() {
    const GraphicsDevice* device = GraphicsDevice::Current();
    if (!device || device->serial() != serial) {
      // The context that owned these is gone, and them with it.
      mesh.Abandon();
      depth.Abandon();
      sky.Abandon();
      sprite.Abandon();
      return;
    }
    glDeleteBuffers(1, &instanceVbo);
    glDeleteBuffers(1, &spriteVbo);
    glDeleteVertexArrays(1, &spriteVao);
    glDeleteVertexArrays(1, &emptyVao);
    glDeleteFramebuffers(1, &shadowFbo);
    glDeleteTextures(1, &shadowTexture);
  }
};

Renderer::Renderer(GraphicsDevice* device) : device_(device) {}

Renderer::~Renderer() = default;

Renderer* Renderer::Current() {
  return Engine::Exists() ? Engine::Current().GetSubsystem<Renderer>() : nullptr;
}

void Renderer::SetDevice(GraphicsDevice* device) {
  if (device != device_) gpu_.reset();
  device_ = device;
}

void Renderer::OnRender() {
  // Trails record where things ended up this frame, drawn or not, so a run looks the same either way.
  const double now = Time::Now();
  for (TrailRenderer* trail : Engine::Current().world().FindObjectsOfType<TrailRenderer>())
    if (trail->enabled()) trail->Sample(now);
  if (drawEachFrame_) Render();
}

namespace {

// The state of one frame's drawing, shared by its passes.
class FramePass {
 public:
  FramePass(Renderer::Gpu& gpu, int width, int height, int& drawCalls)
      : gpu_(gpu), width_(width), height_(height), drawCalls_(drawCalls) {}

  // One walk over the world for every kind drawn: a FindObjectsOfType per kind would build a component
  // list for every object once per kind.
  void Collect(World& world) {
    for (const auto& object : world.objects()) {
      if (object->IsDestroying() || !object->activeInHierarchy()) continue;
      for (Component* c : object->GetComponents<Component>()) {
        if (auto* r = dynamic_cast<MeshRenderer*>(c)) AddMesh(r);
        if (auto* l = dynamic_cast<LineRenderer*>(c); l && l->enabled()) lines_.push_back(l);
        if (auto* t = dynamic_cast<TrailRenderer*>(c); t && t->enabled()) trails_.push_back(t);
        if (auto* p = dynamic_cast<ParticleSystem*>(c); p && p->enabled() && p->particleCount() > 0)
          particles_.push_back(p);
      }
    }
  }

  void AddMesh(const MeshRenderer* r) {
    if (!r->enabled() || !r->mesh() || r->mesh()->indices().empty()) return;
    const Material& m = *r->sharedMaterial();
    Item item{};
    item.mesh = r->mesh().get();
    item.texture = m.mainTexture() ? m.mainTexture().get() : Texture::White().get();
    item.unlit = m.unlit();
    item.transparent = m.transparent();
    item.receiveShadow = r->receiveShadow;
    item.castShadow = r->castShadow && !m.transparent();
    item.layer = r->layer;
    const glm::mat4 world = r->transform().localToWorldMatrix();
    for (int k = 0; k < 4; ++k) item.instance.model[k] = world[k];
    item.instance.color = m.color().vec();
    item.instance.uv = glm::vec4(m.mainTextureScale(), m.mainTextureOffset());
    item.center = glm::vec3(world * glm::vec4(item.mesh->bounds().center, 1.0f));
    sceneBounds_ = items_.empty() ? r->bounds() : Grow(sceneBounds_, r->bounds());
    items_.push_back(item);
  }

  void SetLight(const Light& light) {
    toLight_ = -light.direction;
    toLight_ = glm::dot(toLight_, toLight_) > 0 ? glm::normalize(toLight_) : glm::vec3(0, 1, 0);
    lightColor_ = glm::vec3(light.color.vec()) * light.intensity;
    sky_ = glm::vec3(light.ambientSky.vec());
    ground_ = glm::vec3(light.ambientGround.vec());
    shadowStrength_ = std::clamp(light.shadowStrength, 0.0f, 1.0f);
  }

  void ShadowPass() {
    std::vector<Instance> casters;
    std::vector<const Item*> order;
    for (const Item& item : items_)
      if (item.castShadow) order.push_back(&item);
    if (order.empty() || shadowStrength_ <= 0.0f) return;
    std::stable_sort(order.begin(), order.end(),
                     [](const Item* a, const Item* b) { return a->mesh < b->mesh; });
    for (const Item* item : order) casters.push_back(item->instance);

    const glm::vec3 centre = sceneBounds_.center;
    const float radius = std::clamp(glm::length(sceneBounds_.extents), 1.0f, kMaxShadowRadius);
    const glm::vec3 up = std::abs(toLight_.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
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

  void CameraPass(const Camera& camera, GraphicsDevice& device) {
    device.BindTarget();
    glViewport(0, 0, width_, height_);
    Clear(camera);
    const glm::mat4 viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const Transform& ct = camera.transform();
    detail::ViewBasis basis{ct.position(), ct.right(), ct.up(), ct.forward()};

    std::vector<const Item*> opaque, transparent;
    for (const Item& item : items_)
      if (InMask(camera.cullingMask, item.layer)) (item.transparent ? transparent : opaque).push_back(&item);
    std::stable_sort(opaque.begin(), opaque.end(),
                     [](const Item* a, const Item* b) { return a->Key() < b->Key(); });
    // Far to near, so what is behind shows through.
    std::stable_sort(transparent.begin(), transparent.end(), [&](const Item* a, const Item* b) {
      return glm::dot(a->center - basis.position, basis.forward) >
             glm::dot(b->center - basis.position, basis.forward);
    });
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
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      DrawItems(transparent, opaque.size());
    }
    SpritePass(camera, viewProj, basis);
    glDepthMask(GL_TRUE);
  }

  void Overlay(const Draw2D& draw) {
    const auto& quads = draw.quads();
    if (quads.empty()) return;
    std::vector<SpriteVertex> vertices;
    vertices.reserve(quads.size() * 6);
    for (const Quad2D& q : quads) detail::AppendQuad2D(vertices, q);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gpu_.sprite.Use();
    gpu_.sprite.Set("uViewProj", glm::ortho(0.0f, static_cast<float>(width_), 0.0f,
                                            static_cast<float>(height_), -1.0f, 1.0f));
    gpu_.sprite.Set("uTex", 0);
    UploadSprites(vertices);
    // Runs of quads with the same texture and clip go in one call.
    for (std::size_t begin = 0; begin < quads.size();) {
      std::size_t end = begin + 1;
      while (end < quads.size() && quads[end].texture == quads[begin].texture &&
             quads[end].clip == quads[begin].clip)
        ++end;
      if (quads[begin].clip >= 0) {
        const Draw2D::ClipRect& c = draw.clips()[quads[begin].clip];
        glEnable(GL_SCISSOR_TEST);
        const int x0 = static_cast<int>(std::floor(c.min.x)), y0 = static_cast<int>(std::floor(c.min.y));
        glScissor(x0, y0, std::max(0, static_cast<int>(std::ceil(c.max.x)) - x0),
                  std::max(0, static_cast<int>(std::ceil(c.max.y)) - y0));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      (quads[begin].texture ? quads[begin].texture : Texture::White().get())->Bind(0);
      glBindVertexArray(gpu_.spriteVao);
      Draw(GL_TRIANGLES, begin * 6, (end - begin) * 6);
      begin = end;
    }
    glDisable(GL_SCISSOR_TEST);
  }

  bool shadows() const { return shadows_; }

 private:
  static Bounds Grow(Bounds a, const Bounds& b) {
    a.Encapsulate(b);
    return a;
  }

  void Clear(const Camera& camera) {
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
        glBindVertexArray(gpu_.emptyVao);
        Draw(GL_TRIANGLES, 0, 3);
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case Camera::ClearFlags::SolidColor: {
        const Color c = camera.backgroundColor;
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

  void DrawItems(const std::vector<const Item*>& items, std::size_t firstInstance) {
    for (std::size_t begin = 0; begin < items.size();) {
      const Item& head = *items[begin];
      std::size_t end = begin + 1;
      while (end < items.size() && items[end]->Key() == head.Key()) ++end;
      gpu_.mesh.Set("uUnlit", head.unlit ? 1 : 0);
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

  void SpritePass(const Camera& camera, const glm::mat4& viewProj, const detail::ViewBasis& basis) {
    // Groups by texture: lines and trails are plain (white), particles by their picture.
    std::vector<std::pair<const Texture*, std::vector<SpriteVertex>>> groups;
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
        const auto& texture = p->resolvedTexture();
        detail::AppendParticles(group(texture ? texture.get() : white), *p, basis);
      }
    std::vector<SpriteVertex> all;
    std::vector<std::pair<const Texture*, std::pair<std::size_t, std::size_t>>> runs;
    for (auto& [texture, vertices] : groups) {
      if (vertices.empty()) continue;
      runs.push_back({texture, {all.size(), vertices.size()}});
      all.insert(all.end(), vertices.begin(), vertices.end());
    }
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

  void Upload(const std::vector<Instance>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, gpu_.instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)),
                 instances.data(), GL_STREAM_DRAW);
  }

  void UploadSprites(const std::vector<SpriteVertex>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, gpu_.spriteVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SpriteVertex)),
                 vertices.data(), GL_STREAM_DRAW);
  }

  void DrawInstances(const Mesh& mesh, std::size_t first, std::size_t count) {
    mesh.Bind();
    SetInstanceAttributes(gpu_.instanceVbo, first);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices().size()), GL_UNSIGNED_INT,
                            nullptr, static_cast<GLsizei>(count));
    ++drawCalls_;
  }

  void Draw(GLenum mode, std::size_t first, std::size_t count) {
    glDrawArrays(mode, static_cast<GLint>(first), static_cast<GLsizei>(count));
    ++drawCalls_;
  }

  Renderer::Gpu& gpu_;
  int width_, height_;
  int& drawCalls_;
  std::vector<Item> items_;
  std::vector<const LineRenderer*> lines_;
  std::vector<const TrailRenderer*> trails_;
  std::vector<const ParticleSystem*> particles_;
  Bounds sceneBounds_;
  glm::mat4 lightMatrix_{1.0f};
  glm::vec3 toLight_{0, 1, 0}, lightColor_{1.0f}, sky_{0.5f}, ground_{0.4f};
  float shadowStrength_ = 0.0f;
  bool shadows_ = false;
};

}  // namespace

void Renderer::Render() {
  if (!device_ || !Engine::Exists()) return;
  if (!gpu_ || gpu_->serial != device_->serial()) gpu_ = std::make_unique<Gpu>(device_->serial());
  if (!gpu_->ok) return;
  drawCalls_ = 0;
  const int width = device_->width(), height = device_->height();

  FramePass pass(*gpu_, width, height, drawCalls_);
  pass.Collect(Engine::Current().world());
  const Light fallback;
  const Light* light = Light::main();
  pass.SetLight(light ? *light : fallback);
  pass.ShadowPass();

  device_->BindTarget();
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const Camera* camera : Camera::allCameras()) pass.CameraPass(*camera, *device_);

  draw2d_.Clear();
  if (overlay_) overlay_(draw2d_);
  device_->BindTarget();
  glViewport(0, 0, width, height);
  pass.Overlay(draw2d_);
  glBindVertexArray(0);
}

}  // namespace ck
