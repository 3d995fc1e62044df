#pragma once

#include <memory>
#include <string_view>

namespace ck {

class Texture;

/// The shapes an Image draws by name, made in code once and shared.
class Sprites {
 public:
  /// "RoundedRect" and "Circle" (an anti-aliased disc), "Ring", "Triangle"; nullptr for other names.
  static const Texture* Shape(std::string_view name);
};

}  // namespace ck
