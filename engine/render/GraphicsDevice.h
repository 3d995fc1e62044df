#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/RgbaImage.h"

namespace ck {

/// The window and its OpenGL 3.3 core context, or an off-screen target for headless runs.
///
/// Windowed: a visible, resizable, high-DPI aware window; the drawable size in pixels is the screen size.
/// Headless: SDL's off-screen video driver (EGL on Mesa) and a framebuffer of exactly the requested
/// size; nothing is shown. Creating a device sets Screen's size; at most one device exists at a time.
class GraphicsDevice {
 public:
  struct Desc {
    int width = 540;  // pixels (windowed: points; the drawable may be larger on high-DPI screens)
    int height = 960;
    bool headless = false;
    std::string title{};  // the window's title: the application's name, passed in by the application
    bool vsync = true;
  };

  /// Opens the device; on failure returns nullptr and puts a one-line reason in `error` (e.g. no display
  /// is available for a window, or no OpenGL 3.3 context could be made).
  static std::unique_ptr<GraphicsDevice> Create(const Desc& desc, std::string& error);
  /// The device that exists now, or nullptr.
  static GraphicsDevice* Current();

  ~GraphicsDevice();
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  bool headless() const;
  /// Size of what is drawn, in pixels.
  int width() const;
  int height() const;
  /// Drawable pixels per window point (1 off-screen; 2 on a typical high-DPI screen). Mouse positions
  /// from the window are in points.
  float pixelsPerPoint() const;

  /// Re-reads the window's drawable size after a resize (windowed) or resizes the off-screen target to
  /// `width` x `height` (headless; ignored when windowed). Updates Screen.
  void Resize(int width = 0, int height = 0);
  /// Shows the finished frame (windowed); off-screen, sends it to be drawn (a flush).
  void Present();
  void SetVSync(bool on);
  void SetTitle(const std::string& title);

  /// The last drawn frame, as RGBA, top row first.
  RgbaImage ReadPixels() const;
  /// Writes the last drawn frame as a PNG; false (logged) when it cannot be written.
  bool SavePng(const std::string& path) const;

  /// Distinguishes devices over a run, so resources made for an earlier device are remade (internal).
  std::uint64_t serial() const;
  /// Makes the target drawn into current (the window or the off-screen framebuffer) (internal).
  void BindTarget() const;

 private:
  struct State;
  explicit GraphicsDevice(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace ck
