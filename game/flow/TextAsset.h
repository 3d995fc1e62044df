#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"

namespace curvekick {

/// A text file among the game's resources, named in scene files by its resource path
/// ("DefaultSaveData" reads Resources/DefaultSaveData.txt, else .json). Empty when the scene sets none.
struct TextAsset {
  std::string path;                 ///< resource path, for messages
  std::optional<std::string> text;  ///< the file's text; nothing when unset

  explicit operator bool() const { return text.has_value(); }
};

}  // namespace curvekick

/// A resource path (checked to exist when the scene is read), or null for none.
template <>
struct ck::FieldCodec<curvekick::TextAsset> {
  static void Read(const nlohmann::json& value, curvekick::TextAsset& out, ck::ReadContext& ctx);
};
