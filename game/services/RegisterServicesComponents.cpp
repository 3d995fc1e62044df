#include "game/services/RegisterServicesComponents.h"

#include "engine/platform/SocialSdk.h"
#include "engine/platform/VibrationPlugin.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/ProcessState.h"
#include "game/services/ATTManager.h"
#include "game/services/FacebookScript.h"
#include "game/services/FeedbackPlayer.h"
#include "game/services/SoundManager.h"
#include "game/services/VibrateManager.h"

namespace curvekick {

void RegisterServicesComponents(ck::ComponentRegistry& registry) {
  SoundManager::Register(registry);
  FacebookScript::Register(registry);
  FeedbackPlayer::Register(registry);
  ATTManager::Register(registry);
  ProcessState::AddResetHook("services/VibrateManager", [] { VibrateManager::Reset(); });
  // The platform services hold state of their own (an initialised SDK, an open controller): a new run
  // starts with fresh desktop stand-ins unless the app sets others.
  ProcessState::AddResetHook("services/platform", [] {
    ck::VibrationPlugin::Set(nullptr);
    ck::SocialSdk::Set(nullptr);
  });
}

}  // namespace curvekick
