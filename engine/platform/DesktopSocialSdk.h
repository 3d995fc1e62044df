#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/SocialSdk.h"

namespace ck {

/// The desktop's stand-in for the social SDK: initialisation finishes in the next frame (SocialSdkPump
/// calls OnFrame), and every activation is reported as an `app_activated` event. Nothing leaves the
/// machine.
class DesktopSocialSdk : public SocialSdk {
 public:
  /// `appId`: the app identifier from the application's settings; kept for whoever asks, never sent.
  explicit DesktopSocialSdk(std::string appId);

  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onInitComplete) override;
  void ActivateApp() override;
  void OnFrame() override;

  /// The app identifier it was made with.
  const std::string& appId() const { return appId_; }

 private:
  std::string appId_;
  bool initialized_ = false;
  std::vector<std::function<void()>> pending_;  // completion callbacks of unfinished Init calls
};

}  // namespace ck
