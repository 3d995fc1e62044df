#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Texture.h"

namespace ck {
class ReadContext;
}

namespace ck {

/// Textures found by name, made once and shared. Procedural patterns are drawn in code: "White",
/// "Checker", "Stripes" (diagonal belt stripes), "Grass" (mown lawn bands), "Dots", "Circle" (a soft
/// round sprite), "Square". Any other name is a picture file: textures/<name>.png under the asset roots.
class Textures {
 public:
  /// The texture, or nullptr (with one logged error naming it) when there is no such pattern or file.
  static std::shared_ptr<Texture> Get(std::string_view name);
  /// Whether `name` is a pattern or a readable picture file (checked without making a texture).
  static bool Exists(std::string_view name);
  /// A texture name read from a scene or asset file: FieldError when there is no such texture.
  static std::string ReadName(const nlohmann::json& value, ReadContext& ctx);
  /// Names of the built-in patterns.
  static const std::vector<std::string_view>& ProceduralNames();
  /// Forgets the cached textures (tests; after the asset roots change).
  static void ClearCache();
};

}  // namespace ck
