#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/PointerHandlers.h"
#include "game/figures/RagdollableEnemy.h"

namespace ck {
class ParticleSystem;
class Transform;
}  // namespace ck

namespace curvekick {

/// A figure the player can tap: each tap shows the next emoji above it, speeds up its animation and
/// tilts it a little further; the tap after FallCountMax knocks it over. A ball knocks it over too,
/// and taps still count afterwards.
class WobblingEnemy : public RagdollableEnemy, public ck::IPointerClickHandler {
 public:
  WobblingEnemy() { Power = 20.0f; }

  int FallCountMax = 2;                                     ///< taps withstood; the next one knocks it over
  float WobbleZ = 2.0f;                                     ///< degrees about z added by each tap
  float WobbleDuration = 0.2f;                              ///< seconds of that turn
  float speedRate = 1.1f;                                   ///< animation speed factor per tap
  ck::Ease easeType = ck::Ease::Linear;                     ///< ease of the turn
  std::vector<ck::Ref<ck::ParticleSystem>> ReactionEmojis;  ///< by reaction level; 0 before any tap
  ck::Ref<ck::Transform> EmojiTrackingTransform;            ///< where the emojis appear
  glm::vec3 EmojiPositionDelta{0.0f};                       ///< world offset of the emoji from that point
  bool isAlive = true;                                      ///< cleared by the fall after the last tap
  int FallCount = 0;                                        ///< taps so far
  ck::Sequence WobbleSequence;                              ///< unused by the behaviour

  /// Hides emoji index - 1 and shows emoji index (both clamped to 0..maxindex) at `Position`.
  void SetEmoji(int index, int maxindex, const glm::vec3& Position);

  void OnPointerClick(const ck::PointerEventData& eventData) override;
  void OnCollisionEnter(const ck::Collision& collision) override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  /// Emoji `index` clamped to the list; nullptr for an empty list.
  ck::ParticleSystem* EmojiAt(int index) const;
  void HideEmoji(int index) const;
};

}  // namespace curvekick
