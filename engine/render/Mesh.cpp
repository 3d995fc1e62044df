/*
 * Holds triangle data in memory and uploads it to the graphics device on the first bind. The
 * constructor fixes the winding and the bounds once. The device objects are tied to a device
 * serial, which Bind and the destructor both compare, so a mesh can outlive its device and be
 * uploaded again for the next one.
 */
#include "engine/render/Mesh.h"

#include <map>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/Primitives.h"

namespace ck {

using namespace gl;

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : name_(std::move(name)), vertices_(std::move(vertices)), indices_(std::move(indices)) {
  // Drops an incomplete last triangle: 8 indices become 6.
  indices_.resize(indices_.size() / 3 * 3);
  for (std::size_t i = 0; i < indices_.size(); i += 3) {
    // at() throws std::out_of_range for an index past the vertices, so a bad mesh fails here and
    // not while drawing.
    const Vertex& a = vertices_.at(indices_[i]);
    const Vertex& b = vertices_.at(indices_[i + 1]);
    const Vertex& c = vertices_.at(indices_[i + 2]);
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // Swapping two corners reverses the facing. A dot product of 0, as with a triangle of no area,
    // leaves the order alone.
    if (glm::dot(face, a.normal + b.normal + c.normal) < 0.0f) std::swap(indices_[i + 1], indices_[i + 2]);
  }
  if (!vertices_.empty()) {
    // Starts from the first vertex, so the box does not take in the origin by accident.
    bounds_ = Bounds::FromMinMax(vertices_[0].position, vertices_[0].position);
    for (const Vertex& v : vertices_) bounds_.Encapsulate(v.position);
  }
}

Mesh::~Mesh() {
  const GraphicsDevice* device = GraphicsDevice::Current();
  // After a change of device the stored names belong to a context that is gone, and the new one
  // may use the same numbers for other objects.
  if (vao_ && device && device->serial() == deviceSerial_) {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
  }
}

std::shared_ptr<const Mesh> Mesh::Primitive(std::string_view name) {
  static std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<const Mesh> mesh = detail::MakePrimitive(name);
  // Unknown names are not cached; known primitives stay alive in the cache even when no renderer
  // uses them.
  if (mesh) cache.emplace(name, mesh);
  return mesh;
}

const std::vector<std::string_view>& Mesh::PrimitiveNames() { return detail::PrimitiveNames(); }

void Mesh::Bind() const {
  const GraphicsDevice* device = GraphicsDevice::Current();
  if (!device) return;
  if (vao_ && deviceSerial_ == device->serial()) {
    glBindVertexArray(vao_);
    return;
  }
  // Reached on the first bind or after a change of device; names from an earlier device are simply
  // overwritten.
  deviceSerial_ = device->serial();
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be bound first; later binds then need only
  // the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
               indices_.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, uv)));
}

}  // namespace ck
