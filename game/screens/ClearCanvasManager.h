#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/flow/BaseCanvasManager.h"

namespace ck {
class Button;
class ComponentRegistry;
class Image;
class Text;
}  // namespace ck

namespace curvekick {

class UICameraController;

/// The stage-cleared screen: confetti and the clear sound at once, the canvas with its next button a
/// moment later; the next button loads the next stage (the last stage repeats).
class ClearCanvasManager : public BaseCanvasManager {
 public:
  ck::Ref<ck::Button> nextButton;          ///< scene-set
  ck::Ref<ck::Image> dummyRectangleImage;  ///< placeholder shown in development builds only; scene-set
  ck::Ref<UICameraController> uICameraController;  ///< owns the confetti; scene-set
  ck::Ref<ck::Text> subtitleText;  ///< the line under the title, chosen by the shot; scene-set, may be absent
  std::string curveMessage = "Great curve!";   ///< for a ball the curve moved at least NoticeableCurve
  std::string straightMessage = "Nice shot!";  ///< for any other goal
  int clearVibration = 1;        ///< VibrateSettingSO entry of the pulse that comes with the confetti
  float NoticeableCurve = 1.0f;  ///< world units of sideways curve

  /// The subtitle for a goal whose ball the curve moved `curve` world units sideways.
  std::string ClearMessage(float curve) const;

  /// The instance, set in OnStart.
  static const ck::Ref<ClearCanvasManager>& i() { return _i; }

  void OnStart() override;

  static void Register(ck::ComponentRegistry& registry);

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void OnClickNextButton();

  static inline ck::Ref<ClearCanvasManager> _i;
};

}  // namespace curvekick
