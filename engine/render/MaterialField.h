#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/render/Material.h"
#include "engine/scene/FieldCodec.h"

namespace ck {

/// A material written in a scene file, as a colour ([r, g, b], "#RRGGBB") or as an object with any of
/// "color", "texture", "tiling", "offset", "unlit", "transparent". Each field value is its own material.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
  static void Read(const nlohmann::json& value, std::shared_ptr<Material>& out, ReadContext& ctx);
};

/// Reads the members of a material description that `value` names, leaving the others as they are.
void ReadMaterialDesc(const nlohmann::json& value, Material::Desc& desc, ReadContext& ctx);

}  // namespace ck
