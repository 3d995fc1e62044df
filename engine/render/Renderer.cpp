/*
 * Runs the drawing phase: trails are sampled first, then a frame is drawn if drawing each frame is
 * on. A frame collects the world, renders shadows, clears the target, draws the cameras and ends
 * with the 2D overlay.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/detail/FramePass.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/RendererGpu.h"

namespace ck {

using namespace gl;
using detail::FramePass;

Renderer::Renderer(GraphicsDevice* device) : device_(device) {}

Renderer::~Renderer() = default;

Renderer* Renderer::Current() {
  return Engine::Exists() ? Engine::Current().GetSubsystem<Renderer>() : nullptr;
}

void Renderer::SetDevice(GraphicsDevice* device) {
  // The GPU objects belong to the device that made them, so a change of device drops them and the
  // next Render builds new ones.
  if (device != device_) gpu_.reset();
  device_ = device;
}

void Renderer::OnRender() {
  // Trails record where things ended up this frame in every run, drawn or not (at the drawn pose in
  // frames that draw).
  const double now = Time::Now();
  Engine::Current().world().ForEachOfKind<TrailRenderer>([&](TrailRenderer& trail) {
    if (trail.enabled()) trail.Sample(now);
  });
  if (drawEachFrame_) Render();
}

void Renderer::Render() {
  if (!device_ || !Engine::Exists()) return;
  // The serial also catches a device that was renewed behind the same pointer. A failed build is
  // kept, so it is not retried every frame.
  if (!gpu_ || gpu_->serial != device_->serial()) gpu_ = std::make_unique<Gpu>(device_->serial());
  if (!gpu_->ok) return;
  drawCalls_ = 0;
  const int width = device_->width(), height = device_->height();
  // The screen's frame in the target: all of it, or a portrait frame between bars.
  const bool framed = Screen::targetWidth() == width && Screen::targetHeight() == height;
  // Frame offsets only make sense if Screen describes this very target; otherwise the whole target
  // is used.
  const int fx = framed ? Screen::frameX() : 0, fy = framed ? Screen::frameY() : 0;
  const int fw = framed ? Screen::width() : width, fh = framed ? Screen::height() : height;

  FramePass pass(*gpu_, fx, fy, fw, fh, drawCalls_);
  pass.Collect(Engine::Current().world());
  const Light fallback;
  const Light* light = Light::main();
  pass.SetLight(light ? *light : fallback);
  pass.ShadowPass();

  device_->BindTarget();
  glViewport(0, 0, width, height);
  // Scissoring would limit the clear and a closed depth mask would block its depth part. Clearing
  // the full target is what blackens the bars.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const Camera* camera : Camera::allCameras()) pass.CameraPass(*camera, *device_);

  draw2d_.Clear();
  if (overlay_) overlay_(draw2d_);
  device_->BindTarget();
  glViewport(fx, fy, fw, fh);
  pass.Overlay(draw2d_);
  glBindVertexArray(0);
}

}  // namespace ck
