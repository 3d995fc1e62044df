#pragma once

#include "engine/core/Ref.h"
#include "game/flow/BaseCanvasManager.h"

namespace ck {
class Button;
class ComponentRegistry;
class Dropdown;
class Image;
class Toggle;
}  // namespace ck

namespace curvekick {

/// The developers' overlay, present in development builds only (in a player's build its object stays
/// inactive): force a clear or a fail, restart the stage, hide the banner, and a panel that sets the
/// three debug switches, jumps to any stage of the build list and can wipe the stored data. It does not
/// follow the current screen: it stays over every screen.
class DebugCanvasManager : public BaseCanvasManager {
 public:
  ck::Ref<ck::Button> clearButton;           ///< forces the Clear screen during play; scene-set
  ck::Ref<ck::Button> failButton;            ///< forces the Failed screen during play; scene-set
  ck::Ref<ck::Button> hideBannerButton;      ///< shows or hides the banner; carries a canvas group; scene-set
  ck::Ref<ck::Button> debugButton;           ///< opens the panel; scene-set
  ck::Ref<ck::Image> bannerImage;            ///< the banner area; scene-set
  ck::Ref<ck::Button> restartButton;         ///< reloads the stage during play; scene-set
  ck::Ref<ck::Image> debugPanel;             ///< root of the settings panel; scene-set
  ck::Ref<ck::Button> applyButton;           ///< scene-set
  ck::Ref<ck::Button> cancelButton;          ///< scene-set
  ck::Ref<ck::Toggle> screenDelayToggle;     ///< DebugSettingSO::isDelayScreenTrans; scene-set
  ck::Ref<ck::Toggle> hideGameCanvasToggle;  ///< DebugSettingSO::hideGameCanvas; scene-set
  ck::Ref<ck::Toggle> hideConfettiToggle;    ///< DebugSettingSO::hideConfetti; scene-set
  ck::Ref<ck::Toggle> resetSaveDataToggle;   ///< Apply wipes the persistent store; scene-set
  ck::Ref<ck::Dropdown> stageNumDd;          ///< option k is stage k + 1; scene-set

  void OnStart() override;

  static void Register(ck::ComponentRegistry& registry);

 protected:
  void OnOpen() override;
  void OnClose() override {}

 private:
  void OnClickHideBannerButton();
  void OnClickDebugButton();
  void OnClickApplyButton();
  void OnClickCancelButton();
  void OnClickRestartButton();
  void OnClickClearButton();
  void OnClickFailButton();
  void ShowParam();
  void TransStage();
  void Close();
};

}  // namespace curvekick
