#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace ck {

/// How a surface looks: a colour, an optional texture with tiling and offset, lit or unlit, and
/// transparency. Renderers hold materials through std::shared_ptr; a renderer's material() makes its own
/// copy the first time, so changing one renderer's look leaves the others alone (see MeshRenderer).
class Material {
 public:
  /// Scene-file description of a material.
  struct Desc {
    Color color = Color::White();
    std::string texture;           // a Textures name; "" for none
    glm::vec2 tiling{1.0f, 1.0f};  // texture repeats across the surface
    glm::vec2 offset{0.0f, 0.0f};  // in texture repeats
    bool unlit = false;            // ignore the light (flat colour)
    bool transparent = false;      // blended by colour alpha; also when color.a < 1
  };

  Material() = default;
  explicit Material(const Desc& desc);
  /// A copy (same texture, its own colour and offset).
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  Color color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  /// The texture; nullptr for a plain colour.
  const std::shared_ptr<Texture>& mainTexture() const { return texture_; }
  void SetMainTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  /// Texture offset in repeats (what a scrolling belt animates).
  glm::vec2 mainTextureOffset() const { return offset_; }
  void SetMainTextureOffset(const glm::vec2& offset) { offset_ = offset; }
  /// Texture tiling: repeats across the surface.
  glm::vec2 mainTextureScale() const { return tiling_; }
  void SetMainTextureScale(const glm::vec2& tiling) { tiling_ = tiling; }
  bool unlit() const { return unlit_; }
  void SetUnlit(bool value) { unlit_ = value; }
  /// Blended: the flag is on or the colour's alpha is below 1.
  bool transparent() const { return transparent_ || color_.a < 1.0f; }
  void SetTransparent(bool value) { transparent_ = value; }

 private:
  Color color_ = Color::White();
  std::shared_ptr<Texture> texture_;
  glm::vec2 tiling_{1.0f, 1.0f};
  glm::vec2 offset_{0.0f, 0.0f};
  bool unlit_ = false;
  bool transparent_ = false;
};

}  // namespace ck
