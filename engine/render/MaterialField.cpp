/*
 * Reads a material from scene JSON in two steps: the value fills a plain description, and the
 * material is built from that once the whole value has been read.
 */
#include "engine/render/MaterialField.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/render/Textures.h"

namespace ck {

void ReadMaterialDesc(const nlohmann::json& value, Material::Desc& desc, ReadContext& ctx) {
  if (!value.is_object()) {
    desc.color = ReadAs<Color>(value, ctx);
    return;
  }
  // Has to match the tests in the lambda below: a key listed only here would be accepted and
  // ignored, one handled only there would be rejected.
  static const char* const kKeys[] = {"color", "texture", "tiling", "offset", "unlit", "transparent"};
  for (auto it = value.begin(); it != value.end(); ++it) {
    // Named, not bound: a lambda cannot capture structured bindings with every compiler we build with.
    const std::string& key = it.key();
    const nlohmann::json& member = it.value();
    // Members read before an unknown key have already been written to desc when this throws.
    if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
      throw FieldError("unknown material member \"" + key + "\"", "." + key);
    ctx.Nested("." + key, [&, &key = key, &member = member] {  // clang 14: no captured bindings
      if (key == "color") desc.color = ReadAs<Color>(member, ctx);
      if (key == "texture") desc.texture = Textures::ReadName(member, ctx);
      if (key == "tiling") desc.tiling = ReadAs<glm::vec2>(member, ctx);
      if (key == "offset") desc.offset = ReadAs<glm::vec2>(member, ctx);
      if (key == "unlit") desc.unlit = ReadAs<bool>(member, ctx);
      if (key == "transparent") desc.transparent = ReadAs<bool>(member, ctx);
    });
  }
}

void FieldCodec<std::shared_ptr<Material>>::Read(const nlohmann::json& value, std::shared_ptr<Material>& out,
                                                 ReadContext& ctx) {
  // A local description, so an exception while reading leaves `out` as it was.
  Material::Desc desc;
  ReadMaterialDesc(value, desc, ctx);
  out = std::make_shared<Material>(desc);
}

}  // namespace ck
