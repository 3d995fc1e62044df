#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"

namespace ck {
class ComponentRegistry;
class GameObject;
}  // namespace ck

namespace curvekick {

/// The balls left, on the game overlay: on a stage that allows fewer than ShowBelow balls, a row of
/// ball icons, one per allowed ball, that empties from the right as balls are kicked (an icon's child
/// "Full" goes out). Reads the counts the kick controller keeps in Variables once a frame.
class BallsLeftView : public ck::Component {
 public:
  ck::Template iconTemplate;  ///< scene-set: one icon, a RectTransform with a child "Full" for a ball left
  float Spacing = 96.0f;      ///< reference pixels between icon centres
  int ShowBelow = 10;         ///< stages allowing this many balls or more show no row

  /// Icons shown now (0 when the row is hidden) and how many of them are full.
  int iconCount() const { return static_cast<int>(icons_.size()); }
  int fullCount() const { return full_; }

  void Start() override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  void Show(int allowed, int kicked);

  struct Icon {
    ck::Ref<ck::GameObject> icon, full;
  };
  std::vector<Icon> icons_;
  int full_ = 0;
};

}  // namespace curvekick
