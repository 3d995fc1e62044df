#include "game/services/VibrateManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/platform/VibrationPlugin.h"
#include "game/flow/SaveData.h"
#include "game/flow/Utils.h"
#include "game/flow/VibrateSettingSO.h"

namespace curvekick {

namespace {

double RealNow() { return ck::Engine::Exists() ? ck::Engine::Current().unscaledNow() : 0.0; }

}  // namespace

bool VibrateManager::isLimitVibration() {
  // The window closes by the real clock rather than by a delayed call, which a stage end's stopping of
  // every tween would cancel, leaving vibration off for good.
  if (isLimitVibration_ && RealNow() - limitStartedAt_ >= static_cast<double>(limitSec) - 1e-9)
    isLimitVibration_ = false;
  return isLimitVibration_;
}

void VibrateManager::Play(int index) {
  if (SaveData::i().isOffVibration) return;
  const auto& sounds = VibrateSettingSO::i()->systemSounds;
  if (VantorTemplate::Utils::IsIndexOutOfRange(sounds, index))
    throw ck::IndexOutOfRangeError("vibration index " + std::to_string(index) + " is outside the " +
                                   std::to_string(sounds.size()) +
                                   " entries of VibrateSettingSO.systemSounds");
  if (isLimitVibration()) return;
  isLimitVibration_ = true;
  limitStartedAt_ = RealNow();
  ck::VibrationPlugin::Current().vibrate(static_cast<int>(soundsSec * 1000.0f));
}

void VibrateManager::Reset() {
  isLimitVibration_ = false;
  limitStartedAt_ = 0;
}

}  // namespace curvekick
