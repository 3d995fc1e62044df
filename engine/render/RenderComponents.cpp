/*
 * Ties the keys of a scene file to the members of the camera, light, mesh, line, trail and
 * particle components, all through the one registry passed in. Enum names and the burst record are
 * registered first, then the components whose fields are of those types. A plain field pairs a key
 * with a member pointer. A custom one is a function that gets the component, the JSON value and a
 * read context, and serves keys that convert, check or set more than one member. Several keys may
 * write the same member, and then the one applied last decides.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialField.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Textures.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace ck {

void RegisterRenderComponents(ComponentRegistry& registry) {
  // The strings are the spellings a scene file uses and are separate from the enumerators:
  // renaming an enumerator in C++ leaves scenes readable, while changing a string breaks the
  // scenes that contain it.
  RegisterEnum<Camera::ClearFlags>({{"Sky", Camera::ClearFlags::Sky},
                                    {"SolidColor", Camera::ClearFlags::SolidColor},
                                    {"Depth", Camera::ClearFlags::Depth},
                                    {"Nothing", Camera::ClearFlags::Nothing}});
  RegisterEnum<ParticleSystem::Shape>({{"Point", ParticleSystem::Shape::Point},
                                       {"Cone", ParticleSystem::Shape::Cone},
                                       {"Sphere", ParticleSystem::Shape::Sphere},
                                       {"Hemisphere", ParticleSystem::Shape::Hemisphere},
                                       {"Box", ParticleSystem::Shape::Box}});
  RegisterEnum<ParticleSystem::RenderMode>({{"Billboard", ParticleSystem::RenderMode::Billboard},
                                            {"Confetti", ParticleSystem::RenderMode::Confetti}});
  // Describes one element of the particle system's "bursts" list, so that the vector of Burst can
  // be read as an ordinary field further down.
  registry.RegisterRecord<ParticleSystem::Burst>("Burst")
      .Field("time", &ParticleSystem::Burst::time)
      .Field("count", &ParticleSystem::Burst::count);

  // "clearColor" and "skyTop"/"skyBottom" also choose how the camera clears.
  registry.Register<Camera>("Camera")
      .Field("fov", &Camera::fieldOfView)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("near", &Camera::nearClipPlane)
      .Field("far", &Camera::farClipPlane)
      .Field("clearFlags", &Camera::clearFlags)
      .Custom("clearColor",
              [](Camera& c, const nlohmann::json& v, ReadContext& ctx) {
                // Both this key and "clearFlags" write the clear mode, so a camera that gives the
                // two ends up with the mode of whichever is applied last. The sky keys below
                // compete for it in the same way.
                c.backgroundColor = ReadAs<Color>(v, ctx);
                c.clearFlags = Camera::ClearFlags::SolidColor;
              })
      .Custom("skyTop",
              [](Camera& c, const nlohmann::json& v, ReadContext& ctx) {
                c.skyTop = ReadAs<Color>(v, ctx);
                // Either sky colour alone is enough to select the sky; the other colour keeps the
                // value it had.
                c.clearFlags = Camera::ClearFlags::Sky;
              })
      .Custom("skyBottom",
              [](Camera& c, const nlohmann::json& v, ReadContext& ctx) {
                c.skyBottom = ReadAs<Color>(v, ctx);
                c.clearFlags = Camera::ClearFlags::Sky;
              })
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask);

  // "ambient" sets the sky ambient and a darker ground ambient from it.
  registry.Register<Light>("Light")
      .Field("direction", &Light::direction)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Custom("ambient",
              [](Light& l, const nlohmann::json& v, ReadContext& ctx) {
                // The sky colour must be stored first, because the ground is computed from it: a
                // sky of (1.0, 0.5, 0.2) gives a ground of (0.7, 0.35, 0.14). The sky's alpha is
                // not passed on. An "ambientGround" applied after this key replaces the derived
                // colour, and one applied before it is overwritten.
                l.ambientSky = ReadAs<Color>(v, ctx);
                l.ambientGround = Color(l.ambientSky.r * 0.7f, l.ambientSky.g * 0.7f, l.ambientSky.b * 0.7f);
              })
      .Field("ambientSky", &Light::ambientSky)
      .Field("ambientGround", &Light::ambientGround)
      .Field("shadowStrength", &Light::shadowStrength);

  // The keys "color", "texture", "tiling", "offset", "unlit" and "transparent" are shorthands that
  // write straight into the same material description that "material" fills. A scene can therefore
  // set a single property without a nested material.
  registry.Register<MeshRenderer>("MeshRenderer")
      .Custom("mesh",
              [](MeshRenderer& r, const nlohmann::json& v, ReadContext& ctx) {
                const std::string name = ReadAs<std::string>(v, ctx);
                // The name is looked up while the scene is being read, so an unknown mesh is
                // reported as an error of this field. The throw comes before the assignment, which
                // leaves the earlier name in place. Only the name is stored here, not the mesh
                // that was found.
                if (!Mesh::Primitive(name)) throw FieldError("no mesh named \"" + name + "\"");
                r.meshField_ = name;
              })
      .Custom("material", [](MeshRenderer& r, const nlohmann::json& v,
                             ReadContext& ctx) { ReadMaterialDesc(v, r.materialField_, ctx); })
      .Custom("color", [](MeshRenderer& r, const nlohmann::json& v,
                          ReadContext& ctx) { r.materialField_.color = ReadAs<Color>(v, ctx); })
      .Custom("texture", [](MeshRenderer& r, const nlohmann::json& v,
                            ReadContext& ctx) { r.materialField_.texture = Textures::ReadName(v, ctx); })
      .Custom("tiling", [](MeshRenderer& r, const nlohmann::json& v,
                           ReadContext& ctx) { r.materialField_.tiling = ReadAs<glm::vec2>(v, ctx); })
      .Custom("offset", [](MeshRenderer& r, const nlohmann::json& v,
                           ReadContext& ctx) { r.materialField_.offset = ReadAs<glm::vec2>(v, ctx); })
      .Custom("unlit", [](MeshRenderer& r, const nlohmann::json& v,
                          ReadContext& ctx) { r.materialField_.unlit = ReadAs<bool>(v, ctx); })
      .Custom("transparent", [](MeshRenderer& r, const nlohmann::json& v,
                                ReadContext& ctx) { r.materialField_.transparent = ReadAs<bool>(v, ctx); })
      .Field("castShadow", &MeshRenderer::castShadow)
      .Field("receiveShadow", &MeshRenderer::receiveShadow)
      .Field("layer", &MeshRenderer::layer);

  // The key "points" fills the member positions_; the other keys are spelled like their members.
  registry.Register<LineRenderer>("LineRenderer")
      .Field("points", &LineRenderer::positions_)
      .Field("width", &LineRenderer::width)
      .Field("color", &LineRenderer::color)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("layer", &LineRenderer::layer);

  registry.Register<TrailRenderer>("TrailRenderer")
      .Field("time", &TrailRenderer::time)
      .Field("width", &TrailRenderer::width)
      .Field("endWidth", &TrailRenderer::endWidth)
      .Field("color", &TrailRenderer::color)
      .Field("endAlpha", &TrailRenderer::endAlpha)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("emitting", &TrailRenderer::emitting)
      .Field("layer", &TrailRenderer::layer);

  // Ranges ("startLifetime" ...) are [min, max] or one number for both.
  auto range = [](glm::vec2 ParticleSystem::*member) {
    // The member pointer is captured by value because the returned function outlives this call; a
    // reference to the parameter would dangle by the time a scene is read.
    return [member](ParticleSystem& p, const nlohmann::json& v, ReadContext& ctx) {
      // A single number fills both ends, so 2 becomes (2, 2) and leaves no spread, while [1, 3] is
      // read as the pair (1, 3). The order of the two ends is not checked here.
      if (v.is_number()) {
        const float x = ReadAs<float>(v, ctx);
        p.*member = {x, x};
      } else {
        // Whatever is not a number goes to the vec2 reader, which also has to deal with values of
        // the wrong form.
        p.*member = ReadAs<glm::vec2>(v, ctx);
      }
    };
  };
  // The range helper also serves "sizeOverLifetime" and "alphaOverLifetime", whose two values are
  // the multipliers at birth and at death: there a single 0.5 holds the multiplier at one half for
  // the whole life. "startColor" replaces the whole list with one entry, so together with
  // "startColors" the key applied last wins.
  registry.Register<ParticleSystem>("ParticleSystem")
      .Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
      .Custom("startLifetime", range(&ParticleSystem::startLifetime))
      .Custom("startSpeed", range(&ParticleSystem::startSpeed))
      .Custom("startSize", range(&ParticleSystem::startSize))
      .Custom("startRotation", range(&ParticleSystem::startRotation))
      .Custom("angularVelocity", range(&ParticleSystem::angularVelocity))
      .Field("startColors", &ParticleSystem::startColors)
      .Custom("startColor", [](ParticleSystem& p, const nlohmann::json& v,
                               ReadContext& ctx) { p.startColors = {ReadAs<Color>(v, ctx)}; })
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("drag", &ParticleSystem::drag)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("shape", &ParticleSystem::shape)
      .Field("shapeAngle", &ParticleSystem::shapeAngle)
      .Field("shapeRadius", &ParticleSystem::shapeRadius)
      .Field("shapeBox", &ParticleSystem::shapeBox)
      .Custom("sizeOverLifetime", range(&ParticleSystem::sizeOverLifetime))
      .Custom("alphaOverLifetime", range(&ParticleSystem::alphaOverLifetime))
      .Field("renderMode", &ParticleSystem::renderMode)
      .Field("confettiAspect", &ParticleSystem::confettiAspect)
      .Custom("texture", [](ParticleSystem& p, const nlohmann::json& v,
                            ReadContext& ctx) { p.texture = Textures::ReadName(v, ctx); })
      .Field("layer", &ParticleSystem::layer);
}

}  // namespace ck
