/*
 * Creation and resume share one path: an initialised SDK is activated at once, any other is
 * activated from the callback of Init.
 */
#include "game/services/FacebookScript.h"

#include "engine/platform/SocialSdk.h"
#include "engine/scene/ComponentRegistry.h"

namespace curvekick {

void FacebookScript::Awake() { ActivateOrInit(); }

void FacebookScript::OnApplicationPause(bool pauseStatus) {
  if (!pauseStatus) ActivateOrInit();
}

void FacebookScript::ActivateOrInit() {
  ck::SocialSdk& sdk = ck::SocialSdk::Current();
  // The callback captures nothing and looks the SDK up again when it runs.
  if (sdk.IsInitialized())
    sdk.ActivateApp();
  else
    sdk.Init([] { ck::SocialSdk::Current().ActivateApp(); });
}

void FacebookScript::Register(ck::ComponentRegistry& registry) {
  registry.Register<FacebookScript>("FacebookScript");
}

}  // namespace curvekick
