#pragma once

#include "engine/core/Component.h"
#include "game/flow/FeedbackCue.h"

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// Says what the ball met when it hits this object or one of its children: a post, the net, a wall or
/// a figure. The ball raises that cue with its impact speed (Feedback); objects without one (the
/// ground) make no sound.
class ImpactSurface : public ck::Component {
 public:
  FeedbackCue cue = FeedbackCue::HitWall;  ///< scene-set: HitPost, HitNet, HitWall or HitFigure

  static void Register(ck::ComponentRegistry& registry);
};

}  // namespace curvekick
