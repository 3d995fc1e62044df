/*
 * Joins scene-file fields with meshes and materials set from code. The accessors for the mesh and
 * material run a one-time build from the fields, so they work before Awake too. A flag records
 * whether the material is the renderer's own, which decides if material() must copy before handing
 * it out for changes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace ck {

void MeshRenderer::BuildFromFields() const {
  if (built_) return;
  // Set before the lookup, so an unknown mesh name is logged once and not at each access.
  built_ = true;
  // A mesh set from code before the build is kept, and the name in the field is then not looked
  // up.
  if (!mesh_ && !meshField_.empty()) {
    mesh_ = Mesh::Primitive(meshField_);
    if (!mesh_)
      Log::Error("object \"" + gameObject().name() + "\": MeshRenderer has no mesh \"" + meshField_ + "\"");
  }
  if (!material_) material_ = std::make_shared<Material>(materialField_);
}

void MeshRenderer::Awake() { BuildFromFields(); }

const std::shared_ptr<const Mesh>& MeshRenderer::mesh() const {
  BuildFromFields();
  return mesh_;
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  meshField_.clear();  // an explicit mesh wins over the file's name
}

bool MeshRenderer::SetMesh(std::string_view primitiveName) {
  auto mesh = Mesh::Primitive(primitiveName);
  if (!mesh) return false;
  SetMesh(std::move(mesh));
  return true;
}

// Clones only while the material is shared. The reference is good until the renderer's material is
// replaced.
Material& MeshRenderer::material() {
  BuildFromFields();
  if (!ownMaterial_) {
    material_ = material_ ? material_->Clone() : std::make_shared<Material>();
    ownMaterial_ = true;
  }
  return *material_;
}

// Takes the pointer without copying, so a caller that keeps it can still change this renderer's
// look. Null gives a default material.
void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
  BuildFromFields();
  material_ = material ? std::move(material) : std::make_shared<Material>();
  ownMaterial_ = true;
}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
  BuildFromFields();
  return material_;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  BuildFromFields();
  material_ = material ? std::move(material) : std::make_shared<Material>();
  // The next material() call makes a fresh copy, so the shared material is not changed through it.
  ownMaterial_ = false;
}

Bounds MeshRenderer::bounds() const {
  const Transform& t = gameObject().transform();
  const std::shared_ptr<const Mesh>& m = mesh();
  if (!m || m->vertices().empty()) return {t.position(), glm::vec3(0.0f)};
  // The box of the eight corners of the mesh's own box, carried into the world.
  const glm::mat4 world = t.localToWorldMatrix();
  const Bounds& local = m->bounds();
  const glm::vec3 centre = glm::vec3(world * glm::vec4(local.center, 1.0f));
  const glm::mat3 basis(world);
  glm::vec3 extents(0.0f);
  // Each column carries one local axis into the world, and the absolute values add up to the reach
  // on each world axis. A unit cube turned 45 degrees about y has an x extent of 0.354 + 0.354 =
  // 0.707.
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(basis[axis] * local.extents[axis]);
  return {centre, extents};
}

}  // namespace ck
