#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace ck {
class Animator;
class ComponentRegistry;
}  // namespace ck

namespace curvekick {

class Conveyor;

/// A figure at an upright lever driving a belt: pulls the lever over (belt to the left), pushes it over
/// to the other side (belt to the right), pulls it back (left again), and repeats, waiting the pattern's
/// times in between.
class LeverEnemy : public ck::Component {
 public:
  ck::Ref<Conveyor> conveyor;             // required
  ck::Ref<ck::Transform> LeverTransform;  // required: the lever that tilts about world z
  std::vector<float> ChangePattern;       // seconds, the waits after the figure's moves
  float LeverAngle = 30.0f;               // degrees of tilt to each side
  float LeverHeight = 1.0f;               // grip above the pivot, world units
  float LeverSpeed = 2.0f;                // degrees per second
  ck::Ease easeType = ck::Ease::Linear;
  ck::Ref<ck::Animator> animator;  // its own, taken at creation

  /// Sideways travel of the grip as the lever tilts by LeverAngle (world units).
  float MoveAmountX = 0.0f;
  /// Seconds of one tilt: LeverAngle / LeverSpeed.
  float MoveDuration = 0.0f;
  /// Pattern index: advanced as each figure move ends, back to 0 at the pattern's length.
  int i = 0;
  ck::Sequence sequence;

  /// The pattern entry a wait takes when it begins with the index at `index` (0 s outside the pattern).
  float PatternWait(int index) const;

  void Awake() override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  /// One move of the figure along world x with its lever tilt; the move's end turns the belt (before or
  /// after the figure idles, as each move is written) and advances the index.
  void Move(const std::string& trigger, float byX, float moveSeconds, float leverZ, bool beltRight,
            bool beltBeforeIdle);
  void Advance();

  ck::Ref<ck::Transform> _transform;
};

}  // namespace curvekick
