#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/PointerHandlers.h"

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

class TutrialHandController;

/// Decides when the tutorial hand shows: on a tutorial stage it pulses at the path's start until the
/// first touch; while the player drags it traces the gesture; when the finger lifts it goes. A swipe
/// consumer: list its object in the stage's SwipeInput.
class TutorialHandManager : public ck::Component,
                            public ck::IBeginDragHandler,
                            public ck::IDragHandler,
                            public ck::IEndDragHandler {
 public:
  bool isTutrialStage = false;                           ///< whether the hand pulses when the stage starts
  std::vector<glm::vec3> DefaultTutrialPath;             ///< the gesture, local canvas units; 0 is the start
  ck::Ease easingType = ck::Ease::Linear;                ///< ease of the path movement
  float Duration = 0.2f;                                 ///< seconds of one pass along the path
  ck::Ref<TutrialHandController> tutrialHandController;  ///< on the same object; before the first frame

  /// Pulses the hand at `Position`.
  void StartTapTutrialHand(const glm::vec3& Position);
  /// Traces `TutrialPath` endlessly over `Duration` seconds a pass, with this manager's own easingType
  /// (`easingtype` plays no part).
  void StartTutrialHand(const std::vector<glm::vec3>& TutrialPath, ck::Ease easingtype, float Duration);

  void Start() override;
  void OnBeginDrag(const ck::PointerEventData& eventData) override;
  void OnDrag(const ck::PointerEventData& eventData) override;
  void OnEndDrag(const ck::PointerEventData& eventData) override;

  static void Register(ck::ComponentRegistry& registry);
};

}  // namespace curvekick
