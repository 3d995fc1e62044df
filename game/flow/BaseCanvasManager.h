#pragma once

#include "engine/core/Component.h"
#include "game/flow/ScreenState.h"

namespace curvekick {

/// Base of every canvas manager: a component on the canvas's own object, started, updated and
/// re-initialised by UIManager. A manager bound to a screen with SetScreenAction opens when the current
/// screen becomes its screen and closes when the current screen leaves it, as its watchers see the value
/// once a frame (a change and its reversal within one frame go unseen).
class BaseCanvasManager : public ck::Component {
 public:
  /// The screen this canvas belongs to; Game until SetScreenAction binds it.
  ScreenState thisScreen = ScreenState::Game;

  /// Called once at launch, in the root's order.
  virtual void OnStart() = 0;
  /// Called every frame; nothing by default.
  virtual void OnUpdate() {}
  /// Called after every scene load, before the current screen is reset; nothing by default.
  virtual void OnInitialize() {}

 protected:
  /// The open watcher calls this when the current screen becomes thisScreen.
  virtual void OnOpen() = 0;
  /// The close watcher calls this when the current screen leaves thisScreen.
  virtual void OnClose() = 0;

  /// Binds the canvas to `screen` and starts its open and close watchers. They live as long as this
  /// component and keep polling while its object is inactive.
  void SetScreenAction(ScreenState screen);
  /// The current screen is this canvas's screen.
  bool IsThisScreen() const;
  /// On this canvas's screen only: advances the stage number (the last stage repeats) and loads it.
  void ToNextScene();
  /// On this canvas's screen only: reloads the current stage.
  void ReLoadScene();
};

}  // namespace curvekick
