#include "game/screens/ClearCanvasManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/ResultScreenDelay.h"
#include "game/screens/UICameraController.h"
#include "game/services/SoundManager.h"

namespace curvekick {

void ClearCanvasManager::OnStart() {
  i_ = this;
  SetScreenAction(ScreenState::Clear);
  nextButton->onClick.Add(*this, [this] { OnClickNextButton(); });
  gameObject().SetActive(false);
  dummyRectangleImage->gameObject().SetActive(ck::Application::IsDevelopmentBuild());
}

void ClearCanvasManager::OnOpen() {
  const float delay = ResultScreenDelay();
  ck::Tweens::NewSequence()
      .AppendInterval(0.0f)
      .AppendCallback([this] {
        uICameraController->PlayConfetti();
        SoundManager::i()->PlayOneShot(0);
      })
      .AppendInterval(delay)
      .AppendCallback([this] { gameObject().SetActive(true); })
      .SetTarget(*this);
}

void ClearCanvasManager::OnClose() {
  gameObject().SetActive(false);
  uICameraController->ShowConfetti(false);
}

void ClearCanvasManager::OnClickNextButton() { ToNextScene(); }

void ClearCanvasManager::Register(ck::ComponentRegistry& registry) {
  registry.Register<ClearCanvasManager>("ClearCanvasManager")
      .Field("nextButton", &ClearCanvasManager::nextButton)
      .Field("dummyRectangleImage", &ClearCanvasManager::dummyRectangleImage)
      .Field("uICameraController", &ClearCanvasManager::uICameraController);
}

}  // namespace curvekick
