#pragma once

namespace ck {

/// The size of the screen in pixels, as the platform last reported it (the window's drawable size, or
/// the off-screen target's size in headless runs). Pixel coordinates have their origin at the bottom-left
/// corner, x to the right, y up.
class Screen {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;

  static int width();
  static int height();
  /// width / height as floats.
  static float aspect();
  /// Set by the platform (window resize, headless --screen); sizes below 1 are clamped to 1.
  static void SetSize(int width, int height);
};

}  // namespace ck
