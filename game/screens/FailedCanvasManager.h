#pragma once

#include "engine/core/Ref.h"
#include "game/flow/BaseCanvasManager.h"

namespace ck {
class Button;
class ComponentRegistry;
}  // namespace ck

namespace curvekick {

/// The stage-failed screen: the canvas with its restart button appears a moment after the stage is
/// lost; the restart button reloads the same stage.
class FailedCanvasManager : public BaseCanvasManager {
 public:
  ck::Ref<ck::Button> restartButton;  ///< scene-set
  int failSound = 3;                  ///< sound list index played as the canvas appears

  /// The instance, set in OnStart.
  static const ck::Ref<FailedCanvasManager>& i() { return _i; }

  void OnStart() override;

  static void Register(ck::ComponentRegistry& registry);

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void OnClickRestartButton();

  static inline ck::Ref<FailedCanvasManager> _i;
};

}  // namespace curvekick
