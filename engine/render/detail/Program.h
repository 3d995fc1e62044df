#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

namespace ck::detail {

/// A linked GLSL program with uniform setters by name (looked up each call; programs are small).
class Program {
 public:
  Program() = default;
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// Compiles and links; on failure logs the compiler's message and returns false.
  bool Build(const char* name, const char* vertex, const char* fragment);
  void Use() const;
  /// Forgets the handle without deleting it (its device is gone).
  void Abandon() { id_ = 0; }

  void Set(const char* name, int v) const;
  void Set(const char* name, float v) const;
  void Set(const char* name, const glm::vec2& v) const;
  void Set(const char* name, const glm::vec3& v) const;
  void Set(const char* name, const glm::vec4& v) const;
  void Set(const char* name, const glm::mat4& v) const;

 private:
  std::uint32_t id_ = 0;
};

/// The shader sources of the renderer.
struct Shaders {
  static const char* MeshVertex();
  static const char* MeshFragment();
  static const char* DepthVertex();
  static const char* DepthFragment();
  static const char* SkyVertex();
  static const char* SkyFragment();
  static const char* SpriteVertex();
  static const char* SpriteFragment();
};

}  // namespace ck::detail
