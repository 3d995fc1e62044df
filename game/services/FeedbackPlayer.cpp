/*
 * Listens to two events from Awake on, play cues and button clicks, and turns them into indexed
 * sounds. Kicks and taps play at full volume; the other cues pass through a speed-to-volume curve
 * and then a per-frame limit.
 */
#include "game/services/FeedbackPlayer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/flow/Feedback.h"
#include "game/services/SoundManager.h"
#include "game/services/VibrateManager.h"

namespace curvekick {

namespace {

// Without a SoundManager the request is dropped silently.
void Play(int index, float volume) {
  if (const auto& sound = SoundManager::i()) sound->PlayOneShot(index, volume);
}

}  // namespace

void FeedbackPlayer::Awake() {
  Feedback::onCue.Add(*this, [this](FeedbackCue cue, float strength) { OnCue(cue, strength); });
  ck::Button::onAnyClick.Add(*this, [this](ck::Button&) { Play(tapSound, 1.0f); });
}

// Linear between the two speeds: with the defaults, 7.75 m/s gives t = 6.25 / 12.5 = 0.5 and a
// volume of 0.3 + 0.7 * 0.5 = 0.65.
float FeedbackPlayer::ImpactVolume(float speed) const {
  if (speed < MinImpactSpeed) return 0.0f;
  // Scene values may put both speeds level or reversed; returning here keeps the division below
  // from a zero or negative divisor.
  if (FullImpactSpeed <= MinImpactSpeed) return 1.0f;
  const float t = std::min(1.0f, (speed - MinImpactSpeed) / (FullImpactSpeed - MinImpactSpeed));
  return MinImpactVolume + (1.0f - MinImpactVolume) * t;
}

int FeedbackPlayer::SoundOf(FeedbackCue cue) const {
  switch (cue) {
    case FeedbackCue::Kick:
      return kickSound;
    case FeedbackCue::HitPost:
      return postSound;
    case FeedbackCue::HitNet:
      return netSound;
    case FeedbackCue::HitWall:
      return wallSound;
    case FeedbackCue::HitFigure:
      return figureSound;
  }
  // Reached only by a cue without a case above; PlayOneShot throws on a negative index while sound
  // effects are on.
  return -1;
}

void FeedbackPlayer::OnCue(FeedbackCue cue, float strength) {
  if (cue == FeedbackCue::Kick) {
    Play(kickSound, 1.0f);
    VibrateManager::Play(kickVibration);
    return;
  }
  const float volume = ImpactVolume(strength);
  // Silent touches leave before the counting, so they use up none of the frame's allowance.
  if (volume <= 0.0f) return;
  // A ball rattling in a corner makes many contacts in one step: a couple of sounds say it all.
  if (ck::Time::FrameCount() != impactFrame_) {
    impactFrame_ = ck::Time::FrameCount();
    impactsThisFrame_ = 0;
  }
  if (impactsThisFrame_ >= MaxImpactSoundsPerFrame) return;
  ++impactsThisFrame_;
  Play(SoundOf(cue), volume);
}

void FeedbackPlayer::Register(ck::ComponentRegistry& registry) {
  registry.Register<FeedbackPlayer>("FeedbackPlayer")
      .Field("kickSound", &FeedbackPlayer::kickSound)
      .Field("tapSound", &FeedbackPlayer::tapSound)
      .Field("postSound", &FeedbackPlayer::postSound)
      .Field("netSound", &FeedbackPlayer::netSound)
      .Field("wallSound", &FeedbackPlayer::wallSound)
      .Field("figureSound", &FeedbackPlayer::figureSound)
      .Field("kickVibration", &FeedbackPlayer::kickVibration)
      .Field("MinImpactSpeed", &FeedbackPlayer::MinImpactSpeed)
      .Field("FullImpactSpeed", &FeedbackPlayer::FullImpactSpeed)
      .Field("MinImpactVolume", &FeedbackPlayer::MinImpactVolume)
      .Field("MaxImpactSoundsPerFrame", &FeedbackPlayer::MaxImpactSoundsPerFrame);
}

}  // namespace curvekick
