#pragma once

#include <memory>

namespace ck {

/// The phone's vibration plug-in: one static-style call, vibrate(ms), that buzzes for that long. The
/// platform decides what buzzes; the holder below keeps the one in use (a DesktopVibrationPlugin until
/// the app sets another).
class VibrationPlugin {
 public:
  virtual ~VibrationPlugin() = default;
  /// One pulse of `milliseconds`.
  virtual void vibrate(int milliseconds) = 0;

  /// The plug-in in use.
  static VibrationPlugin& Current();
  /// Replaces the plug-in in use; nullptr puts a fresh DesktopVibrationPlugin without rumble in its place.
  static void Set(std::unique_ptr<VibrationPlugin> plugin);
};

}  // namespace ck
