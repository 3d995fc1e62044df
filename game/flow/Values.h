#pragma once

namespace curvekick {

/// Holder for shared tuning values; the game has none yet.
class Values {
 public:
  Values() = default;
};

}  // namespace curvekick
