#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace ck {

/// One corner of a triangle: position, normal and texture coordinate, in the mesh's own space.
struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};
};

/// Triangles in the mesh's own space. A triangle (a, b, c) faces the side (b - a) x (c - a) points to;
/// the constructor turns any triangle whose winding disagrees with its vertex normals. The vertices stay
/// in memory and are sent to the graphics device when first drawn.
///
/// Primitives by name (Mesh::Primitive), all centred on the origin and 1 unit across unless said:
///  - "Box": a 1 x 1 x 1 cube;       "Sphere": diameter 1;
///  - "Cylinder": diameter 1, height 2 along y;  "Capsule": diameter 1, height 2 along y (end caps included);
///  - "Cone": base diameter 1 at y = -0.5, tip at y = 0.5;  "Torus": ring radius 0.5, tube radius 0.15, in
///  x-z;
///  - "Plane": 10 x 10 in x-z facing +y;  "Quad": 1 x 1 in x-y facing -z (towards a camera looking along +z);
///  - "GoalNet": a grid of thin bars (a net panel) 1 x 1 in x-y, 10 x 10 cells, seen from both sides.
class Mesh {
 public:
  Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  /// The shared primitive of that name, or nullptr when there is none (names are case-sensitive).
  static std::shared_ptr<const Mesh> Primitive(std::string_view name);
  /// Names of every primitive.
  static const std::vector<std::string_view>& PrimitiveNames();

  const std::string& name() const { return name_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  /// The box around every vertex, in the mesh's own space.
  const Bounds& bounds() const { return bounds_; }
  /// Draws from both sides (thin panels such as the net).
  bool doubleSided() const { return doubleSided_; }
  void SetDoubleSided(bool value) { doubleSided_ = value; }

  /// Makes the mesh's vertex array current on the graphics device (render internals only).
  void Bind() const;

 private:
  std::string name_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  Bounds bounds_;
  bool doubleSided_ = false;
  mutable std::uint32_t vao_ = 0, vbo_ = 0, ibo_ = 0;  // device objects, 0 until first bound
  mutable std::uint64_t deviceSerial_ = 0;
};

}  // namespace ck
