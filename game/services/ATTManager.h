#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ck {
class Button;
class CanvasGroup;
class ComponentRegistry;
class Image;
}  // namespace ck

namespace curvekick {

/// The widgets of a pre-permission pop-up for the system's tracking-permission request. Nothing shows
/// the pop-up, picks a language or asks for the permission: the fields are all there is.
class ATTManager : public ck::Component {
 public:
  ck::Ref<ck::CanvasGroup> canvasGroup;  ///< the pop-up's canvas group; scene-set
  ck::Ref<ck::Image> popup;              ///< the image showing the pop-up; scene-set
  std::string popup_JP;                  ///< picture of the Japanese pop-up; scene-set
  std::string popup_EN;                  ///< picture of the English pop-up; scene-set
  ck::Ref<ck::Button> oKButton;          ///< the pop-up's OK button; scene-set

  static void Register(ck::ComponentRegistry& registry);
};

}  // namespace curvekick
