#pragma once

#include "engine/core/Component.h"

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// Reports app activations to the social network's SDK (ck::SocialSdk): one at creation and one at every
/// return of the app to the foreground, initialising the SDK first when it is not yet initialised.
class FacebookScript : public ck::Component {
 public:
  void Awake() override;
  void OnApplicationPause(bool pauseStatus) override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  void ActivateOrInit();
};

}  // namespace curvekick
