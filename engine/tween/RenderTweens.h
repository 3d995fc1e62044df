#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenManager.h"

namespace ck::detail {
/// The material `renderer` draws with, after giving the renderer its own instance.
inline std::shared_ptr<Material> OwnMaterialOf(MeshRenderer& renderer) {
  renderer.material();
  return renderer.sharedMaterial();
}
}  // namespace ck::detail

/// Material shortcuts (link ck_render to use them). The MeshRenderer overloads animate the renderer's
/// own material instance (making it on first use, so other renderers are not affected) and target the
/// renderer; the Material overloads keep the material alive and have no target unless one is set.
namespace ck::Tweens {

/// The material's colour to `to`.
inline Tween ColorTo(std::shared_ptr<Material> material, const ck::Color& to, float duration) {
  return TweenManager::Current().To([m = material] { return m->color(); },
                                    [m = material](ck::Color c) { m->SetColor(c); }, to, duration);
}

/// The material's alpha to `alpha`; red, green and blue untouched.
inline Tween Fade(std::shared_ptr<Material> material, float alpha, float duration) {
  return TweenManager::Current().To([m = material] { return m->color().a; },
                                    [m = material](float a) {
                                      ck::Color c = m->color();
                                      c.a = a;
                                      m->SetColor(c);
                                    },
                                    alpha, duration);
}

/// The material's main texture offset to `to` (texture repeats). Relative with endless restarting loops
/// and a change of whole repeats, the texture scrolls without a visible jump.
inline Tween TextureOffset(std::shared_ptr<Material> material, const glm::vec2& to, float duration) {
  return TweenManager::Current().To([m = material] { return m->mainTextureOffset(); },
                                    [m = material](glm::vec2 v) { m->SetMainTextureOffset(v); }, to,
                                    duration);
}

/// ColorTo on the renderer's own material.
inline Tween ColorTo(MeshRenderer& renderer, const ck::Color& to, float duration) {
  return ColorTo(detail::OwnMaterialOf(renderer), to, duration).SetTarget(renderer);
}

/// Fade on the renderer's own material.
inline Tween Fade(MeshRenderer& renderer, float alpha, float duration) {
  return Fade(detail::OwnMaterialOf(renderer), alpha, duration).SetTarget(renderer);
}

/// TextureOffset on the renderer's own material.
inline Tween TextureOffset(MeshRenderer& renderer, const glm::vec2& to, float duration) {
  return TextureOffset(detail::OwnMaterialOf(renderer), to, duration).SetTarget(renderer);
}

}  // namespace ck::Tweens
