/*
 * Reads a Template field from JSON: null clears it, a string must name a prefab file that
 * resolves, and an object is stored as an inline description.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Assets.h"

namespace ck {

void FieldCodec<Template>::Read(const nlohmann::json& value, Template& out, ReadContext& ctx) {
  if (value.is_null()) {
    out = Template{};
  } else if (value.is_string()) {
    const std::string name = value.get<std::string>();
    if (name.empty() || Assets::Resolve("prefabs/" + name + ".json").empty())
      throw FieldError("prefab \"" + name + "\" not found (prefabs/" + name + ".json)");
    out = Template::Prefab(name);
  } else if (value.is_object()) {
    out = Template::Inline(value, ctx.location().Format("inline template"));
    // SceneBuilder sets this hook only when checking; otherwise the description is stored without
    // being built.
    if (ctx.templateCheck()) ctx.templateCheck()(out);
  } else {
    throw FieldError("expected a prefab name or an object description, got " + DescribeJson(value));
  }
}

}  // namespace ck
