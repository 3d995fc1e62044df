#pragma once

namespace ck {

class ComponentRegistry;

/// Registers Camera, Light, MeshRenderer, LineRenderer, TrailRenderer and ParticleSystem with their
/// scene-file fields.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace ck
