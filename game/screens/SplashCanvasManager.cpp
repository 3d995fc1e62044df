/*
 * Opening the canvas starts one tween sequence: half a second of fading in, two seconds held, half
 * a second of fading out. The stage load hangs on that sequence's completion callback, so a
 * sequence that never completes leaves the game on the splash.
 */
#include "game/screens/SplashCanvasManager.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/flow/StageTransManager.h"

namespace curvekick {

void SplashCanvasManager::OnStart() {
  SetScreenAction(ScreenState::Splash);
  gameObject().SetActive(false);
}

void SplashCanvasManager::OnOpen() {
  gameObject().SetActive(true);
  ck::Image& image = *splashImage;
  // Cleared before the sequence is built, so the fade in starts from a transparent picture
  // whatever alpha the scene gave it.
  image.SetAlpha(0.0f);
  auto get = [&image] { return image.color().a; };
  auto set = [&image](float a) { image.SetAlpha(a); };
  ck::Tweens::NewSequence()
      .Append(ck::Tweens::To(image, get, set, 1.0f, 0.5f).SetEase(ck::Ease::InSine))
      .AppendInterval(2.0f)
      .Append(ck::Tweens::To(image, get, set, 0.0f, 0.5f).SetEase(ck::Ease::OutSine))
      .OnComplete([] { StageTransManager::i().ReLoadStage(); });
}

void SplashCanvasManager::OnClose() { gameObject().SetActive(false); }

void SplashCanvasManager::Register(ck::ComponentRegistry& registry) {
  registry.Register<SplashCanvasManager>("SplashCanvasManager")
      .Field("splashImage", &SplashCanvasManager::splashImage);
}

}  // namespace curvekick
