#pragma once

#include <cstddef>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/Renderer.h"
#include "engine/render/detail/Geometry.h"
#include "engine/render/detail/Gl.h"

namespace ck {

class Camera;
class Draw2D;
class GraphicsDevice;
class Light;
class LineRenderer;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Texture;
class TrailRenderer;
class World;

namespace detail {

inline constexpr int kShadowSize = 2048;          // texels on a side
inline constexpr float kMaxShadowRadius = 60.0f;  // world units around the scene's centre that get shadows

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

/// The state of one frame's drawing, shared by its passes: collected once, then the shadow pass, one
/// camera pass per camera (meshes, then lines, trails and particles) and the overlay. Each pass has a
/// file of its own (FramePassShadow.cpp, FramePassCamera.cpp, FramePassOverlay.cpp).
class FramePass {
 public:
  /// Draws into the frame `width` x `height` at (x, y) of the target.
  FramePass(Renderer::Gpu& gpu, int x, int y, int width, int height, int& drawCalls)
      : gpu_(gpu), x_(x), y_(y), width_(width), height_(height), drawCalls_(drawCalls) {}

  // What the frame draws, from the world's registries of renderers.
  void Collect(World& world);
  void SetLight(const Light& light);
  void ShadowPass();
  void CameraPass(const Camera& camera, GraphicsDevice& device);
  void Overlay(const Draw2D& draw);
  bool shadows() const { return shadows_; }

 private:
  void AddMesh(const MeshRenderer* r);
  static Bounds Grow(Bounds a, const Bounds& b);
  void Clear(const Camera& camera);
  void DrawItems(const std::vector<const Item*>& items, std::size_t firstInstance);
  void SpritePass(const Camera& camera, const glm::mat4& viewProj, const detail::ViewBasis& basis);
  void Upload(const std::vector<Instance>& instances);
  void UploadSprites(const std::vector<SpriteVertex>& vertices);
  void DrawInstances(const Mesh& mesh, std::size_t first, std::size_t count);
  void Draw(GLenum mode, std::size_t first, std::size_t count);

  Renderer::Gpu& gpu_;
  int x_, y_, width_, height_;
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

/// Whether `layer` is in a camera's culling `mask`.
inline bool InMask(int mask, int layer) {
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u);
}

}  // namespace detail
}  // namespace ck
