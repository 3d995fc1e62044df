/*
 * Binds the pop-up's fields to the names that scene data uses for them; the two language pictures
 * are registered as plain strings, the widgets as references.
 */
#include "game/services/ATTManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace curvekick {

void ATTManager::Register(ck::ComponentRegistry& registry) {
  registry.Register<ATTManager>("ATTManager")
      .Field("canvasGroup", &ATTManager::canvasGroup)
      .Field("popup", &ATTManager::popup)
      .Field("popup_JP", &ATTManager::popup_JP)
      .Field("popup_EN", &ATTManager::popup_EN)
      .Field("oKButton", &ATTManager::oKButton);
}

}  // namespace curvekick
