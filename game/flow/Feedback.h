#pragma once

#include "engine/core/Event.h"
#include "game/flow/FeedbackCue.h"

namespace curvekick {

/// The bridge from play to the device services: play raises a cue where it happens, the services turn
/// it into a sound or a pulse (play never includes them).
class Feedback {
 public:
  /// Raised for every cue, with its strength: the impact speed in m/s for the ball's hits, 1 otherwise.
  static inline ck::Event<FeedbackCue, float> onCue;

  static void Raise(FeedbackCue cue, float strength = 1.0f) { onCue.Invoke(cue, strength); }
};

}  // namespace curvekick
