/*
 * Compiles and links GLSL programs, sets their uniforms and holds the shader sources. Build passes
 * both stages through Compile, links them and keeps the program id, which the destructor deletes.
 * Use has to come before Set, because glUniform calls write to the program in use rather than to
 * `id_`. Sources and drawing code are tied together only by attribute locations and uniform names,
 * so a change on one side needs the same change on the other.
 */
#include "engine/render/detail/Program.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/detail/Gl.h"

namespace ck::detail {

using namespace gl;

namespace {

// Returns 0 after logging the error, a value OpenGL never gives to a real shader.
GLuint Compile(const char* name, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  const char* parts[] = {kShaderHeader, source};
  // The two strings are joined in order, which keeps the #version line first as GLSL requires. The
  // null length array means both are zero-terminated.
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log::Error(std::string("shader ") + name + " does not compile: " + log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

// Needs the OpenGL context to be current still if a program was built.
Program::~Program() {
  if (id_) glDeleteProgram(id_);
}

// Both stages are compiled before either result is checked, so one run logs the errors of both.
bool Program::Build(const char* name, const char* vertex, const char* fragment) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex);
  const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragment);
  if (!vs || !fs) return false;
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // An attached shader is only marked for deletion here and goes away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    Log::Error(std::string("shader ") + name + " does not link: " + log);
    glDeleteProgram(id_);
    // Keeps the destructor from deleting the same id again.
    id_ = 0;
    return false;
  }
  return true;
}

void Program::Use() const { glUseProgram(id_); }
// The location is looked up by name on each call. An unknown or optimized-out name gives -1, which
// OpenGL ignores without an error. Samplers use this overload too, with the texture unit as value.
void Program::Set(const char* name, int v) const { glUniform1i(glGetUniformLocation(id_, name), v); }
void Program::Set(const char* name, float v) const { glUniform1f(glGetUniformLocation(id_, name), v); }
void Program::Set(const char* name, const glm::vec2& v) const {
  glUniform2f(glGetUniformLocation(id_, name), v.x, v.y);
}
void Program::Set(const char* name, const glm::vec3& v) const {
  glUniform3f(glGetUniformLocation(id_, name), v.x, v.y, v.z);
}
void Program::Set(const char* name, const glm::vec4& v) const {
  glUniform4f(glGetUniformLocation(id_, name), v.x, v.y, v.z, v.w);
}
// glm stores matrices by column, as OpenGL expects, so no transpose is needed.
void Program::Set(const char* name, const glm::mat4& v) const {
  glUniformMatrix4fv(glGetUniformLocation(id_, name), 1, GL_FALSE, glm::value_ptr(v));
}

// Instanced meshes: locations 0-2 are the mesh's vertex, 3-6 the model matrix columns, 7 the colour,
// 8 the texture tiling (xy) and offset (zw).
const char* Shaders::MeshVertex() {
  // The inverse transpose keeps normals perpendicular under uneven scaling: a scale of (2, 1, 1)
  // turns (1, 1, 0) into (0.5, 1, 0). The fragment shader normalizes the result.
  return R"(layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iM0;
layout(location = 4) in vec4 iM1;
layout(location = 5) in vec4 iM2;
layout(location = 6) in vec4 iM3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iUv;
uniform mat4 uViewProj;
uniform mat4 uLight;
out vec3 vN;
out vec2 vUv;
out vec4 vColor;
out vec4 vLightPos;
void main() {
  mat4 m = mat4(iM0, iM1, iM2, iM3);
  vec4 w = m * vec4(aPos, 1.0);
  vN = transpose(inverse(mat3(m))) * aNormal;
  vUv = aUv * iUv.xy + iUv.zw;
  vColor = iColor;
  vLightPos = uLight * w;
  gl_Position = uViewProj * w;
}
)";
}

// Soft light for a small screen: wrapped diffuse so the dark side is not black, a sky/ground ambient,
// and a 3 x 3 filtered shadow that only takes away the direct light.
const char* Shaders::MeshFragment() {
  // Lit returns the lit share of nine samples, and 1 outside the shadow map; the 0.0015 margin
  // keeps surfaces from shadowing themselves. With six samples lit and a strength of 0.5, shade is
  // about 0.83. Diffuse is 1 facing the light, 0.2 at a right angle and 0 from a dot product of
  // -0.25 down. Normals of back faces are flipped so that double-sided meshes are lit on both
  // sides.
  return R"(in vec3 vN;
in vec2 vUv;
in vec4 vColor;
in vec4 vLightPos;
uniform sampler2D uTex;
uniform sampler2D uShadow;
uniform int uUnlit;
uniform int uShadowOn;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
out vec4 oColor;
float Lit() {
  vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
  if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
  float s = 0.0;
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y) {
      float d = texture(uShadow, p.xy + vec2(x, y) * uShadowTexel).r;
      s += (p.z - 0.0015 > d) ? 0.0 : 1.0;
    }
  return s / 9.0;
}
void main() {
  vec4 base = texture(uTex, vUv) * vColor;
  if (uUnlit == 1) { oColor = base; return; }
  vec3 n = normalize(vN);
  if (!gl_FrontFacing) n = -n;
  float diffuse = clamp((dot(n, uToLight) + 0.25) / 1.25, 0.0, 1.0);
  float shade = mix(1.0, uShadowOn == 1 ? Lit() : 1.0, uShadowStrength);
  vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
  oColor = vec4(base.rgb * (ambient + uLightColor * diffuse * shade), base.a);
}
)";
}

const char* Shaders::DepthVertex() {
  // Uses the attribute locations of MeshVertex for position and matrix, and the same light
  // transform, so the stored depths are comparable with its vLightPos.
  return R"(layout(location = 0) in vec3 aPos;
layout(location = 3) in vec4 iM0;
layout(location = 4) in vec4 iM1;
layout(location = 5) in vec4 iM2;
layout(location = 6) in vec4 iM3;
uniform mat4 uLight;
void main() { gl_Position = uLight * mat4(iM0, iM1, iM2, iM3) * vec4(aPos, 1.0); }
)";
}

const char* Shaders::DepthFragment() {
  // No colour output is needed; depth is written without any shader code.
  return R"(void main() {}
)";
}

const char* Shaders::SkyVertex() {
  // The corners come from gl_VertexID alone, so no vertex data is read: (-1, -1), (3, -1) and (-1,
  // 3) make one triangle that covers the whole screen.
  return R"(void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  gl_Position = vec4(p, 0.0, 1.0);
}
)";
}

const char* Shaders::SkyFragment() {
  // gl_FragCoord.y counts pixels from the bottom, so uHeight must be in pixels too: row 180 of 720
  // is a quarter of the way to uTop.
  return R"(uniform vec3 uTop;
uniform vec3 uBottom;
uniform float uHeight;
out vec4 oColor;
void main() { oColor = vec4(mix(uBottom, uTop, clamp(gl_FragCoord.y / uHeight, 0.0, 1.0)), 1.0); }
)";
}

const char* Shaders::SpriteVertex() {
  // Positions arrive already placed, so there is no model matrix. The inputs follow the field
  // order of the SpriteVertex struct: position, uv, colour.
  return R"(layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";
}

const char* Shaders::SpriteFragment() {
  // Vertex alpha scales the texture's alpha, which is how the fading computed for trails and
  // particles reaches the screen.
  return R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = texture(uTex, vUv) * vColor; }
)";
}

}  // namespace ck::detail
