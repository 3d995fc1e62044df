#pragma once

namespace ck {

/// A module's share of the frame (input, physics, watchers, tweens, rendering, scene loading).
/// The engine calls the hooks in the frame order documented in Engine.h; subsystems of one phase run
/// in the order they were added.
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  /// Phase 1: pointer and window input.
  virtual void OnInput() {}
  /// Phase 2, once per fixed step, after every component's FixedUpdate: one physics step and its callbacks.
  virtual void OnFixedStep() {}
  /// Phase 4: value watchers.
  virtual void OnWatchers() {}
  /// Phase 6: tweens (scaled and real-time).
  virtual void OnTweens() {}
  /// Whether this subsystem's OnRender draws a picture this frame. OnRenderBegin and OnRenderEnd run only
  /// in frames that some subsystem draws: a headless frame has no use for drawing poses.
  virtual bool DrawsThisFrame() const { return false; }
  /// Phase 7, before every subsystem's OnRender, in frames that draw: objects take the pose they are drawn
  /// at (bodies between their last two physics steps).
  virtual void OnRenderBegin() {}
  /// Phase 7: drawing.
  virtual void OnRender() {}
  /// Phase 7, after every subsystem's OnRender, in frames that draw: objects go back to the pose game
  /// logic reads.
  virtual void OnRenderEnd() {}
  /// Phase 8, after destroyed objects are freed: deferred work such as a requested scene load.
  virtual void OnEndOfFrame() {}
  /// Phase 8, right before a requested scene load: what was started in a frame since `requestFrame` (the
  /// frame the load was asked for, so it was pending) must not outlive the load; drop it here.
  virtual void OnSceneLoad(long long requestFrame) { (void)requestFrame; }
};

}  // namespace ck
