/*
 * Generates the built-in meshes in code and hands them out by name. MakePrimitive picks a shape
 * function, which fills a local Builder with vertices and triangle indices, and Done moves both
 * into a new Mesh. Each successful call therefore builds a separate mesh, and a caller who wants
 * to share one has to keep the pointer. A new shape needs its name in both PrimitiveNames and
 * MakePrimitive.
 */
#include "engine/render/detail/Primitives.h"

#include <cmath>
#include <cstdint>

namespace ck::detail {

namespace {

constexpr float kPi = 3.14159265f;

// Collects vertices and the indices into them. The helpers work out indices from the current
// vertex count, so several pieces can be added one after another to form a single mesh.
struct Builder {
  std::vector<Vertex> v;
  std::vector<std::uint32_t> i;

  std::uint32_t Add(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    v.push_back({p, n, uv});
    return static_cast<std::uint32_t>(v.size() - 1);
  }
  // Winding is fixed by Mesh from the normals, so quads may be given in either order.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    i.insert(i.end(), {a, b, c, a, c, d});
  }
  // A flat rectangle with corners o, o + u, o + u + w, o + w and normal n.
  void Face(glm::vec3 o, glm::vec3 u, glm::vec3 w, glm::vec3 n) {
    // The four vertices are new for each face and never merged with a neighbour's, which keeps a
    // flat normal right up to the edge.
    const auto a = Add(o, n, {0, 1}), b = Add(o + u, n, {1, 1}), c = Add(o + u + w, n, {1, 0}),
               d = Add(o + w, n, {0, 0});
    Quad(a, b, c, d);
  }
  // A ring-by-ring surface of revolution around y: `profile(t)` gives (radius, y) and the profile normal
  // (radial, y) for t in [0, 1], from the bottom up.
  template <class F>
  void Revolve(int segments, int rings, F profile) {
    // Offset of this surface's first vertex, so that Revolve also works after other pieces have
    // been added.
    const auto base = static_cast<std::uint32_t>(v.size());
    for (int r = 0; r <= rings; ++r) {
      const float t = static_cast<float>(r) / rings;
      glm::vec2 pos, nrm;
      profile(t, pos, nrm);
      // Runs one step past the last segment: the extra column repeats the first position but has u
      // = 1 instead of 0. Without it the last strip would squeeze the whole texture backwards.
      for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * kPi * s / segments;
        const float cx = std::cos(a), sz = std::sin(a);
        glm::vec3 n(nrm.x * cx, nrm.y, nrm.x * sz);
        // Normalizing a zero vector would give NaN.
        if (glm::dot(n, n) > 0) n = glm::normalize(n);
        Add({pos.x * cx, pos.y, pos.x * sz}, n, {static_cast<float>(s) / segments, 1.0f - t});
      }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r)
      for (int s = 0; s < segments; ++s) {
        // a is on the lower ring and b directly above it. With 32 segments a row has 33 vertices,
        // so r = 1, s = 2 gives a = base + 35 and b = base + 68.
        const std::uint32_t a = base + r * row + s;
        const std::uint32_t a1 = a + 1, b = a + row, b1 = b + 1;
        // Skip the triangles that collapse at a pole.
        if (v[a].position != v[a1].position) i.insert(i.end(), {a, b, a1});
        if (v[b].position != v[b1].position) i.insert(i.end(), {a1, b, b1});
      }
  }
  // The rim vertices directly follow the centre, so rim vertex s is centre + 1 + s. They are
  // separate from those of an adjoining side wall, which keeps the edge sharp.
  void Disc(float y, float radius, int segments, float ny) {
    const auto centre = Add({0, y, 0}, {0, ny, 0}, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
      const float a = 2.0f * kPi * s / segments;
      Add({radius * std::cos(a), y, radius * std::sin(a)}, {0, ny, 0},
          {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int s = 0; s < segments; ++s) i.insert(i.end(), {centre, centre + 1 + s, centre + 2 + s});
  }
  // Moves the arrays out, so it must be the last call on the builder.
  std::shared_ptr<Mesh> Done(std::string_view name) {
    return std::make_shared<Mesh>(std::string(name), std::move(v), std::move(i));
  }
};

// Six faces of four vertices each: 24 vertices and 36 indices for a unit cube centred on the
// origin.
std::shared_ptr<Mesh> Box() {
  Builder b;
  const glm::vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
  b.Face({-0.5f, -0.5f, 0.5f}, X, Y, Z);
  b.Face({0.5f, -0.5f, -0.5f}, -X, Y, -Z);
  b.Face({0.5f, -0.5f, 0.5f}, -Z, Y, X);
  b.Face({-0.5f, -0.5f, -0.5f}, Z, Y, -X);
  b.Face({-0.5f, 0.5f, -0.5f}, X, Z, Y);
  b.Face({-0.5f, -0.5f, 0.5f}, X, -Z, -Y);
  return b.Done("Box");
}

std::shared_ptr<Mesh> Sphere() {
  Builder b;
  b.Revolve(32, 16, [](float t, glm::vec2& pos, glm::vec2& n) {
    const float phi = -kPi / 2 + kPi * t;
    n = {std::cos(phi), std::sin(phi)};
    pos = n * 0.5f;
  });
  return b.Done("Sphere");
}

// Radius 0.5 and y from -1 to 1, so it is 2 high. One ring step is enough for a straight wall.
std::shared_ptr<Mesh> Cylinder() {
  Builder b;
  b.Revolve(32, 1, [](float t, glm::vec2& pos, glm::vec2& n) {
    pos = {0.5f, -1.0f + 2.0f * t};
    n = {1, 0};
  });
  b.Disc(1.0f, 0.5f, 32, 1);
  b.Disc(-1.0f, 0.5f, 32, -1);
  return b.Done("Cylinder");
}

// The 18 ring steps split into 8 + 2 + 8, so the joins at t = 8/18 (y = -0.5) and 10/18 (y = 0.5)
// fall exactly on rings. Changing the ring count without the fractions can cut the joins off.
// Total height is 2.
std::shared_ptr<Mesh> Capsule() {
  Builder b;
  // Bottom half-sphere, straight middle, top half-sphere, each a stretch of one profile.
  b.Revolve(32, 18, [](float t, glm::vec2& pos, glm::vec2& n) {
    if (t < 8.0f / 18) {
      const float phi = -kPi / 2 + (kPi / 2) * (t / (8.0f / 18));
      n = {std::cos(phi), std::sin(phi)};
      pos = n * 0.5f + glm::vec2(0, -0.5f);
    } else if (t <= 10.0f / 18) {
      n = {1, 0};
      pos = {0.5f, -0.5f + (t - 8.0f / 18) / (2.0f / 18)};
    } else {
      const float phi = (kPi / 2) * ((t - 10.0f / 18) / (8.0f / 18));
      n = {std::cos(phi), std::sin(phi)};
      pos = n * 0.5f + glm::vec2(0, 0.5f);
    }
  });
  return b.Done("Capsule");
}

std::shared_ptr<Mesh> Cone() {
  Builder b;
  // The side goes in by 0.5 while rising 1, a direction of (-0.5, 1); (1, 0.5) is perpendicular to
  // it and points outwards.
  const glm::vec2 slope = glm::normalize(glm::vec2(1.0f, 0.5f));
  b.Revolve(32, 1, [&](float t, glm::vec2& pos, glm::vec2& n) {
    // The top radius is 0.0001 rather than 0, so the vertices of the top ring keep distinct
    // positions.
    pos = {0.5f * (1.0f - t) + 0.0001f * t, -0.5f + t};
    n = slope;
  });
  b.Disc(-0.5f, 0.5f, 32, -1);
  return b.Done("Cone");
}

std::shared_ptr<Mesh> Torus() {
  Builder b;
  const int seg = 32, tube = 12;
  for (int s = 0; s <= seg; ++s)
    for (int t = 0; t <= tube; ++t) {
      const float a = 2 * kPi * s / seg, c = 2 * kPi * t / tube;
      const glm::vec3 ring(std::cos(a), 0, std::sin(a));
      const glm::vec3 n = ring * std::cos(c) + glm::vec3(0, std::sin(c), 0);
      // The ring radius is 0.5 and the tube radius 0.15, so the outer radius is 0.65 and the
      // hole's is 0.35.
      b.Add(ring * 0.5f + n * 0.15f, n, {static_cast<float>(s) / seg, static_cast<float>(t) / tube});
    }
  for (int s = 0; s < seg; ++s)
    for (int t = 0; t < tube; ++t) {
      // Each step around the ring holds tube + 1 = 13 vertices: s = 1, t = 2 gives a = 15 and c =
      // 28.
      const std::uint32_t a = s * (tube + 1) + t, c = (s + 1) * (tube + 1) + t;
      b.Quad(a, c, c + 1, a + 1);
    }
  return b.Done("Torus");
}

std::shared_ptr<Mesh> Plane() {
  Builder b;
  b.Face({-5, 0, -5}, {10, 0, 0}, {0, 0, 10}, {0, 1, 0});
  return b.Done("Plane");
}

std::shared_ptr<Mesh> Quad() {
  Builder b;
  b.Face({-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
  return b.Done("Quad");
}

std::shared_ptr<Mesh> GoalNet() {
  Builder b;
  const int cells = 10;
  const float bar = 0.012f;  // half-width of a strand
  // Eleven upright and eleven level strands, each 0.024 wide, enclose 10 x 10 cells. The outermost
  // reach 0.012 beyond the unit square.
  for (int k = 0; k <= cells; ++k) {
    const float p = -0.5f + static_cast<float>(k) / cells;
    b.Face({p - bar, -0.5f, 0}, {2 * bar, 0, 0}, {0, 1, 0}, {0, 0, -1});
    b.Face({-0.5f, p - bar, 0}, {1, 0, 0}, {0, 2 * bar, 0}, {0, 0, -1});
  }
  auto mesh = b.Done("GoalNet");
  // The net is a single flat layer whose normals all point to -z, yet it has to be visible from
  // behind too.
  mesh->SetDoubleSided(true);
  return mesh;
}

}  // namespace

const std::vector<std::string_view>& PrimitiveNames() {
  static const std::vector<std::string_view> names = {"Box",   "Sphere", "Cylinder", "Capsule", "Cone",
                                                      "Torus", "Plane",  "Quad",     "GoalNet"};
  return names;
}

// Names match exactly, including case.
std::shared_ptr<Mesh> MakePrimitive(std::string_view name) {
  if (name == "Box") return Box();
  if (name == "Sphere") return Sphere();
  if (name == "Cylinder") return Cylinder();
  if (name == "Capsule") return Capsule();
  if (name == "Cone") return Cone();
  if (name == "Torus") return Torus();
  if (name == "Plane") return Plane();
  if (name == "Quad") return Quad();
  if (name == "GoalNet") return GoalNet();
  return nullptr;
}

}  // namespace ck::detail
