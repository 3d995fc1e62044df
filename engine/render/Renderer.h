#pragma once

#include <functional>
#include <memory>

#include "engine/core/Subsystem.h"
#include "engine/render/Draw2D.h"

namespace ck {

class GraphicsDevice;

/// The drawing phase of the frame. OnRender records trails (in every run), then, when a graphics device
/// is attached, draws every camera in depth order (mesh renderers batched by mesh and material look,
/// shadows from the light, lines, trails, particles) and finally the overlay (the UI's 2D layer).
/// Without a device (pure logic runs) nothing is drawn.
class Renderer : public Subsystem {
 public:
  explicit Renderer(GraphicsDevice* device = nullptr);
  ~Renderer() override;

  /// The renderer of the current engine, or nullptr.
  static Renderer* Current();

  void SetDevice(GraphicsDevice* device);
  GraphicsDevice* device() const { return device_; }

  /// Called after the 3D view is drawn, to record the 2D layer (the UI's canvases).
  void SetOverlay(std::function<void(Draw2D&)> overlay) { overlay_ = std::move(overlay); }

  /// Draw in every frame's render phase (the default). Off, OnRender only records trails and nothing is
  /// drawn until Render() is called: a headless run that wants one picture at its end runs at full speed,
  /// and the picture is the same, since trails and particles advance either way.
  void SetDrawEachFrame(bool on) { drawEachFrame_ = on; }
  bool drawEachFrame() const { return drawEachFrame_; }
  bool DrawsThisFrame() const override { return drawEachFrame_ && device_ != nullptr; }

  /// Draw calls issued by the last drawn frame (3D, shadows and overlay together).
  int drawCallsLastFrame() const { return drawCalls_; }

  void OnRender() override;
  /// Draws one frame now, without waiting for the frame's render phase (screenshots).
  void Render();

  /// Device objects (programs, buffers, the shadow map) of the attached device (internal).
  struct Gpu;

 private:
  GraphicsDevice* device_ = nullptr;
  std::function<void(Draw2D&)> overlay_;
  Draw2D draw2d_;
  std::unique_ptr<Gpu> gpu_;
  int drawCalls_ = 0;
  bool drawEachFrame_ = true;
};

}  // namespace ck
