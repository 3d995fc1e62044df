#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ck {
class ComponentRegistry;
class MeshRenderer;
}  // namespace ck

namespace curvekick {

class KickManager;
class SoccerBall;

/// Shows on the ball whether a drag will kick it. A ball that has landed but may not be kicked yet is
/// drawn dimmed (drags are ignored meanwhile); the moment it becomes kickable it lights up and a ring
/// pulses out around it on the ground. Reads the stage's kick controller; changes nothing in play.
class ReadyCue : public ck::Component {
 public:
  ck::Ref<ck::MeshRenderer> shell;  ///< scene-set: the ball's body, dimmed while it waits
  ck::Ref<ck::MeshRenderer> ring;   ///< scene-set: the pulse ring, a child kept flat on the ground
  ck::Color DimColor{0.45f, 0.47f, 0.52f, 1.0f};
  float PulseDuration = 0.45f;  ///< seconds, game time, of one pulse
  int PulseCount = 2;
  float RingStartScale = 0.45f;  ///< world units across at a pulse's start
  float RingEndScale = 1.3f;     ///< and at its end
  float RingHeight = 0.02f;      ///< above the ground, world units

  /// True while the ball waits dimmed.
  bool isDimmed() const { return dimmed_; }
  /// True while the ring pulses.
  bool isPulsing() const;

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  void Pulse();
  void SetDimmed(bool dimmed);
  void PlaceRing();

  ck::Ref<KickManager> _kickManager;
  ck::Color shellColor_{1, 1, 1, 1};  // as authored
  bool dimmed_ = false;
  bool wasKickable_ = false;  // once kickable, never dimmed again
};

}  // namespace curvekick
