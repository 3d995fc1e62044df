/*
 * Builds a material from its description; without a texture name the lookup is skipped and the
 * texture stays null.
 */
#include "engine/render/Material.h"

#include "engine/render/Textures.h"

namespace ck {

Material::Material(const Desc& desc)
    : color_(desc.color),
      texture_(desc.texture.empty() ? nullptr : Textures::Get(desc.texture)),
      tiling_(desc.tiling),
      offset_(desc.offset),
      unlit_(desc.unlit),
      transparent_(desc.transparent) {}

}  // namespace ck
