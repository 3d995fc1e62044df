#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"

namespace ck {

/// A description of objects to build at run time (Instantiate): a prefab name, or an object description
/// written inline in the file. Files write it as "ball" (assets/prefabs/ball.json) or as an object
/// {"name": ..., "components": [...], "children": [...]}.
struct Template {
  /// Prefab name below prefabs/, without ".json"; empty for an inline description.
  std::string prefab;
  /// Inline object description (null when a prefab is named).
  std::shared_ptr<const nlohmann::json> description;
  /// The file the inline description was read from, for messages.
  std::string file;

  bool empty() const { return prefab.empty() && !description; }
  /// A template of the prefab `name`.
  static Template Prefab(std::string name) { return Template{std::move(name), nullptr, ""}; }
  /// A template of an inline description (`file` names it in messages).
  static Template Inline(nlohmann::json description, std::string file = "(inline template)") {
    return Template{"", std::make_shared<const nlohmann::json>(std::move(description)), std::move(file)};
  }
};

/// A prefab name (checked to exist) or an inline object description; null leaves the template empty.
template <>
struct FieldCodec<Template> {
  static void Read(const nlohmann::json& value, Template& out, ReadContext& ctx);
};

}  // namespace ck
