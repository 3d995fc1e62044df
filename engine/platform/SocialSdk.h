#pragma once

#include <functional>
#include <memory>

namespace ck {

/// The social network's app SDK as the game uses it: whether it is initialised, initialising it with a
/// completion callback, and logging an app activation (fire and forget). The holder below keeps the one
/// in use (a DesktopSocialSdk until the app sets another).
class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  /// True once initialisation has finished.
  virtual bool IsInitialized() const = 0;
  /// Starts initialising; `onInitComplete` runs once it has finished (on the main thread, in a later
  /// frame's input phase). Each call brings its own callback.
  virtual void Init(std::function<void()> onInitComplete) = 0;
  /// Logs one app activation.
  virtual void ActivateApp() = 0;
  /// Called once a frame by SocialSdkPump: finishes what was started before this frame.
  virtual void OnFrame() {}

  /// The SDK in use.
  static SocialSdk& Current();
  /// Replaces the SDK in use; nullptr puts a fresh DesktopSocialSdk (no app identifier) in its place.
  static void Set(std::unique_ptr<SocialSdk> sdk);
};

}  // namespace ck
