/*
 * Counts taps on a figure and turns the count into reactions: the emoji for that level, a faster
 * animation and a further tilt, until the count passes the limit and the base's Ragdolled takes
 * over. FallCount picks both the emoji to show and the one to hide when the figure falls. A ball
 * takes the shorter path through OnCollisionEnter, which leaves isAlive and FallCount as they are.
 */
#include "game/figures/WobblingEnemy.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/flow/Strings.h"

namespace curvekick {

ck::ParticleSystem* WobblingEnemy::EmojiAt(int index) const {
  if (ReactionEmojis.empty()) return nullptr;
  // With three emojis, index 5 gives the last one (2) and index -1 the first (0).
  return ReactionEmojis[std::clamp(index, 0, static_cast<int>(ReactionEmojis.size()) - 1)].Get();
}

void WobblingEnemy::HideEmoji(int index) const {
  if (ck::ParticleSystem* emoji = EmojiAt(index)) emoji->gameObject().SetActive(false);
}

void WobblingEnemy::SetEmoji(int index, int maxindex, const glm::vec3& Position) {
  const auto at = [&](int i) -> ck::ParticleSystem* {
    if (ReactionEmojis.empty() || maxindex < 0) return nullptr;
    return EmojiAt(std::clamp(i, 0, maxindex));
  };
  // Hiding comes before showing because both indices can clamp to one emoji: with maxindex 2,
  // index 3 turns emoji 2 off and on again.
  if (ck::ParticleSystem* before = at(index - 1)) before->gameObject().SetActive(false);
  if (ck::ParticleSystem* now = at(index)) {
    now->gameObject().SetActive(true);
    now->transform().SetPosition(Position);
  }
}

void WobblingEnemy::OnPointerClick(const ck::PointerEventData&) {
  if (!isAlive) return;
  ++FallCount;
  glm::vec3 at = EmojiPositionDelta;
  if (EmojiTrackingTransform) at += EmojiTrackingTransform->position();
  SetEmoji(FallCount, static_cast<int>(ReactionEmojis.size()) - 1, at);
  // The factor compounds: at 1.1, three taps from speed 1 give about 1.33.
  if (animator) animator->speed *= speedRate;
  ck::Tweens::Rotate(transform(), {0.0f, 0.0f, WobbleZ}, WobbleDuration, ck::RotateMode::Fast)
      .SetRelative()
      .SetEase(easeType);
  // With FallCountMax 2, taps 1 and 2 are withstood and tap 3 makes 3 > 2 true.
  if (FallCount > FallCountMax) {
    HideEmoji(FallCount);
    Ragdolled();
    isAlive = false;
  }
}

void WobblingEnemy::OnCollisionEnter(const ck::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(Strings::SOCCERBALL)) return;
  HideEmoji(FallCount);
  Ragdolled();
}

void WobblingEnemy::Register(ck::ComponentRegistry& registry) {
  registry.Register<WobblingEnemy>("WobblingEnemy")
      .Base<RagdollableEnemy>()
      .Field("FallCountMax", &WobblingEnemy::FallCountMax)
      .Field("WobbleZ", &WobblingEnemy::WobbleZ)
      .Field("WobbleDuration", &WobblingEnemy::WobbleDuration)
      .Field("speedRate", &WobblingEnemy::speedRate)
      .Field("easeType", &WobblingEnemy::easeType)
      .Field("ReactionEmojis", &WobblingEnemy::ReactionEmojis)
      .Field("EmojiTrackingTransform", &WobblingEnemy::EmojiTrackingTransform)
      .Field("EmojiPositionDelta", &WobblingEnemy::EmojiPositionDelta);
}

}  // namespace curvekick
