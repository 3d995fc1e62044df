#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace ck {

/// Textures found by name, made once and shared. Procedural patterns are drawn in code: "White",
/// "Checker", "Stripes" (diagonal belt stripes), "Grass" (mown lawn bands), "Dots", "Circle" (a soft
/// round sprite), "Square". Any other name is a picture file: textures/<name>.png under the asset roots.
class Textures {
 public:
  /// The texture, or nullptr (with one logged error naming it) when there is no such pattern or file.
  static std::shared_ptr<Texture> Get(std::string_view name);
  /// Names of the built-in patterns.
  static const std::vector<std::string_view>& ProceduralNames();
  /// Forgets the cached textures (tests; after the asset roots change).
  static void ClearCache();
};

}  // namespace ck
