#pragma once

#include "engine/core/Ref.h"
#include "game/flow/BaseCanvasManager.h"

namespace ck {
class ComponentRegistry;
class Image;
}  // namespace ck

namespace curvekick {

/// The launch splash: fades its picture in and out over 3 s, then loads the first stage.
class SplashCanvasManager : public BaseCanvasManager {
 public:
  ck::Ref<ck::Image> splashImage;  ///< the picture that fades; scene-set

  void OnStart() override;

  static void Register(ck::ComponentRegistry& registry);

 protected:
  void OnOpen() override;
  void OnClose() override;
};

}  // namespace curvekick
