/*
 * Runs the cleared screen from a canvas that OnStart leaves inactive. OnOpen picks the subtitle,
 * then a sequence plays the confetti, sound and vibration first and activates the canvas after the
 * result delay. OnClose undoes both parts, and the next button hands over to ToNextScene.
 */
#include "game/screens/ClearCanvasManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/Variables.h"
#include "game/screens/ResultScreenDelay.h"
#include "game/screens/UICameraController.h"
#include "game/services/SoundManager.h"
#include "game/services/VibrateManager.h"

namespace curvekick {

void ClearCanvasManager::OnStart() {
  _i = this;
  SetScreenAction(ScreenState::Clear);
  nextButton->onClick.Add(*this, [this] { OnClickNextButton(); });
  gameObject().SetActive(false);
  // Set explicitly both ways, so the scene's own active state for the placeholder does not matter.
  dummyRectangleImage->gameObject().SetActive(ck::Application::IsDevelopmentBuild());
}

std::string ClearCanvasManager::ClearMessage(float curve) const {
  // The limit itself counts as a curve: at the default of 1.0, a curve of 1.0 gets curveMessage
  // and 0.9 gets straightMessage.
  return curve >= NoticeableCurve ? curveMessage : straightMessage;
}

void ClearCanvasManager::OnOpen() {
  const float delay = ResultScreenDelay();
  // Written while the canvas is still hidden, so it appears with the right line. The curve is read
  // once, so it must be stored before the screen opens.
  if (subtitleText) subtitleText->SetText(ClearMessage(Variables::clearBallCurve));
  ck::Tweens::NewSequence()
      .AppendInterval(0.0f)
      .AppendCallback([this] {
        uICameraController->PlayConfetti();
        SoundManager::i()->PlayOneShot(0);
        VibrateManager::Play(clearVibration);
      })
      .AppendInterval(delay)
      .AppendCallback([this] { gameObject().SetActive(true); })
      .SetTarget(*this);
}

void ClearCanvasManager::OnClose() {
  gameObject().SetActive(false);
  // The confetti is run by the camera controller, not by this canvas, so it has to be switched off
  // separately.
  uICameraController->ShowConfetti(false);
}

void ClearCanvasManager::OnClickNextButton() { ToNextScene(); }

void ClearCanvasManager::Register(ck::ComponentRegistry& registry) {
  registry.Register<ClearCanvasManager>("ClearCanvasManager")
      .Field("nextButton", &ClearCanvasManager::nextButton)
      .Field("dummyRectangleImage", &ClearCanvasManager::dummyRectangleImage)
      .Field("uICameraController", &ClearCanvasManager::uICameraController)
      .Field("subtitleText", &ClearCanvasManager::subtitleText)
      .Field("curveMessage", &ClearCanvasManager::curveMessage)
      .Field("straightMessage", &ClearCanvasManager::straightMessage)
      .Field("NoticeableCurve", &ClearCanvasManager::NoticeableCurve)
      .Field("clearVibration", &ClearCanvasManager::clearVibration);
}

}  // namespace curvekick
