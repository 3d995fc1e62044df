#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderComponent.h"

namespace ck {

class ComponentRegistry;

/// Draws a mesh with a material at its object's transform.
///
/// Material instances: sharedMaterial() is the material the renderer points at, possibly shared with
/// other renderers; material() gives the renderer its own copy on first use (and every later call returns
/// that copy), so changing one belt's texture offset does not move another belt.
/// A renderer made from a scene file builds its shared material from the file's fields (mesh, color,
/// texture, tiling, offset, unlit, transparent) when it wakes, or at first use if that comes earlier.
class MeshRenderer : public RenderComponent {
 public:
  /// Its kind: the world keeps every MeshRenderer in a registry, and GetComponent finds it without a cast.
  static constexpr Kind kKind = kMeshRenderer;
  using KindClass = MeshRenderer;
  MeshRenderer() { AddKind(kKind); }
  std::string_view TypeName() const override { return "MeshRenderer"; }

  /// Casts a shadow on what is under it.
  bool castShadow = true;
  /// Shows shadows cast on it.
  bool receiveShadow = true;

  /// The mesh; nullptr draws nothing.
  const std::shared_ptr<const Mesh>& mesh() const;
  void SetMesh(std::shared_ptr<const Mesh> mesh);
  /// Sets the mesh to a primitive by name; false (mesh unchanged) for an unknown name.
  bool SetMesh(std::string_view primitiveName);

  /// The renderer's own material: copied from the shared one on first call, then kept.
  Material& material();
  /// Replaces the renderer's material with `material` (it becomes the renderer's own).
  void SetMaterial(std::shared_ptr<Material> material);
  /// The material drawn, possibly shared with other renderers (no copy is made).
  const std::shared_ptr<Material>& sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  /// True once material() made (or SetMaterial gave) the renderer its own instance.
  bool hasOwnMaterial() const { return ownMaterial_; }

  /// World-space box around the mesh at the object's pose (an empty box at the object without a mesh).
  Bounds bounds() const override;

  void Awake() override;

 private:
  friend void RegisterRenderComponents(ComponentRegistry&);
  void BuildFromFields() const;

  // Scene-file fields, turned into the mesh and shared material at wake-up.
  std::string meshField_ = "Box";
  Material::Desc materialField_;

  mutable bool built_ = false;
  mutable std::shared_ptr<const Mesh> mesh_;
  mutable std::shared_ptr<Material> material_;
  bool ownMaterial_ = false;
};

}  // namespace ck
