#pragma once

namespace ck {

/// The size of the screen in pixels, as the platform last reported it (the window's drawable size, or
/// the off-screen target's size in headless runs). Pixel coordinates have their origin at the bottom-left
/// corner, x to the right, y up.
///
/// A portrait game in a landscape target: with a frame aspect set, a target wider than tall shows the
/// game in a centred frame of that aspect (the full height) with black bars beside it, and the screen
/// is that frame: cameras, canvases and pointer positions all see the frame only.
class Screen {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;

  static int width();
  static int height();
  /// width / height as floats.
  static float aspect();
  /// Sets the screen and the target to this size, no bars (tests, logic-only runs); sizes below 1 are
  /// clamped to 1.
  static void SetSize(int width, int height);

  /// The whole drawn target (the window's drawable), and where the screen's frame sits in it.
  static int targetWidth();
  static int targetHeight();
  static int frameX();
  static int frameY();
  /// Set by the platform (window resize, headless --screen): the screen becomes the target, or its
  /// centred frame when the target is landscape and a frame aspect is set.
  static void SetTargetSize(int width, int height);
  /// Width / height of the frame a landscape target shows the game in; 0 (the default) fills any target.
  static void SetLandscapeFrameAspect(float aspect);
  /// A pixel of the target (window) as a pixel of the screen's frame.
  static float TargetToScreenX(float x) { return x - static_cast<float>(frameX()); }
  static float TargetToScreenY(float y) { return y - static_cast<float>(frameY()); }
};

}  // namespace ck
