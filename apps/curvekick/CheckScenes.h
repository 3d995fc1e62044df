#pragma once

#include <optional>
#include <string>

namespace ck {

/// `curvekick check-scenes`: loads and validates every scene, prefab and data asset, and checks that the
/// build list has a launch scene followed by at least one stage scene.
class CheckScenes {
 public:
  /// The first problem found, as one line naming the file (and object, component and field), or
  /// nothing when every file is fine. `assets` defaults to the usual asset root.
  static std::optional<std::string> Check(const std::optional<std::string>& assets);
};

}  // namespace ck
