#include "engine/render/MaterialField.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace ck {

namespace {

template <class T>
T Read(const nlohmann::json& value, ReadContext& ctx) {
  T out{};
  FieldCodec<T>::Read(value, out, ctx);
  return out;
}

}  // namespace

void ReadMaterialDesc(const nlohmann::json& value, Material::Desc& desc, ReadContext& ctx) {
  if (!value.is_object()) {
    desc.color = Read<Color>(value, ctx);
    return;
  }
  static const char* const kKeys[] = {"color", "texture", "tiling", "offset", "unlit", "transparent"};
  for (const auto& [key, member] : value.items()) {
    if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
      throw FieldError("unknown material member \"" + key + "\"", "." + key);
    ctx.Nested("." + key, [&] {
      if (key == "color") desc.color = Read<Color>(member, ctx);
      if (key == "texture") desc.texture = Read<std::string>(member, ctx);
      if (key == "tiling") desc.tiling = Read<glm::vec2>(member, ctx);
      if (key == "offset") desc.offset = Read<glm::vec2>(member, ctx);
      if (key == "unlit") desc.unlit = Read<bool>(member, ctx);
      if (key == "transparent") desc.transparent = Read<bool>(member, ctx);
    });
  }
}

void FieldCodec<std::shared_ptr<Material>>::Read(const nlohmann::json& value, std::shared_ptr<Material>& out,
                                                 ReadContext& ctx) {
  Material::Desc desc;
  ReadMaterialDesc(value, desc, ctx);
  out = std::make_shared<Material>(desc);
}

}  // namespace ck
