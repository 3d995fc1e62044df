#pragma once

#include "engine/core/Component.h"
#include "game/flow/FeedbackCue.h"

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// Turns what play did into sound through SoundManager (so the sound switch silences it) and touch
/// through VibrateManager (the vibration switch and its throttle): the kick thump and pulse when the
/// foot meets the ball, the ball's hits on posts, net, walls and figures by impact speed
/// (at most MaxImpactSoundsPerFrame a frame), and a tap for every button. Lives on the persistent root.
class FeedbackPlayer : public ck::Component {
 public:
  int kickSound = 1;              ///< sound list index of the kick
  int tapSound = 2;               ///< of a button tap
  int postSound = 5;              ///< of the ball on a post or the crossbar
  int netSound = 6;               ///< of the ball in the net
  int wallSound = 7;              ///< of the ball on a wall or board
  int figureSound = 8;            ///< of the ball on a figure
  int kickVibration = 0;          ///< VibrateSettingSO entry of the kick's pulse
  float MinImpactSpeed = 1.5f;    ///< m/s; softer touches are silent
  float FullImpactSpeed = 14.0f;  ///< m/s; hits this hard or harder play at full volume
  float MinImpactVolume = 0.3f;   ///< volume of a hit at MinImpactSpeed
  int MaxImpactSoundsPerFrame = 2;

  /// The volume of a hit at `speed` m/s: 0 below MinImpactSpeed, then rising to 1 at FullImpactSpeed.
  float ImpactVolume(float speed) const;

  void Awake() override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  void OnCue(FeedbackCue cue, float strength);
  int SoundOf(FeedbackCue cue) const;

  long long impactFrame_ = -1;  // the frame impactsThisFrame_ counts
  int impactsThisFrame_ = 0;
};

}  // namespace curvekick
