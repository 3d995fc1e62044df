#pragma once

#include "engine/core/Subsystem.h"

namespace ck {

/// Gives the social SDK in use its share of every frame (SocialSdk::OnFrame), in the input phase.
class SocialSdkPump : public Subsystem {
 public:
  void OnInput() override;
};

}  // namespace ck
