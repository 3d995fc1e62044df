#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace ck {
class ComponentRegistry;
class Image;
class RectTransform;
}  // namespace ck

namespace curvekick {

/// The tutorial hand's animations: a pulse in place, or the traced drag gesture, each starting from a
/// fresh hand (full size and opacity) and stopping the one before.
class TutrialHandController : public ck::Component {
 public:
  ck::Ref<ck::Image> handImage;              ///< the hand picture; scaled and faded
  ck::Ref<ck::RectTransform> rectTransform;  ///< the element placed and moved along the path
  ck::Sequence sequence;                     ///< the animation now running, if any

  /// Pulses the hand at `startPos` (canvas units) forever.
  void TapAnim(const glm::vec3& startPos);
  /// Traces `path` (local canvas units, element 0 the start) over `duration` seconds with `ease`, `loops`
  /// times (-1 forever), each pass starting over; `OnCompleteLoopes` runs once after the last pass.
  void DragAnim(const std::vector<glm::vec3>& path, ck::Ease ease, float duration, int loops,
                std::function<void()> OnCompleteLoopes);
  /// Hides the hand and stops its animation without completing it.
  void Kill();

  static void Register(ck::ComponentRegistry& registry);

 private:
  void Init(const glm::vec3& startPos);
};

}  // namespace curvekick
