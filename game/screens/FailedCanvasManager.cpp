/*
 * Shows the stage-failed canvas in two steps: OnStart binds it to the Failed state and hides it,
 * and OnOpen queues a delayed callback that makes it visible and plays the sound.
 */
#include "game/screens/FailedCanvasManager.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/screens/ResultScreenDelay.h"
#include "game/services/SoundManager.h"

namespace curvekick {

void FailedCanvasManager::OnStart() {
  _i = this;
  SetScreenAction(ScreenState::Failed);
  restartButton->onClick.Add(*this, [this] { OnClickRestartButton(); });
  gameObject().SetActive(false);
}

void FailedCanvasManager::OnOpen() {
  // The delay is read as the sequence is built, so a changed debug switch counts from the next
  // opening.
  ck::Tweens::NewSequence()
      .AppendInterval(ResultScreenDelay())
      .AppendCallback([this] {
        gameObject().SetActive(true);
        // Without a sound manager the canvas still appears, just silently.
        if (const auto& sound = SoundManager::i()) sound->PlayOneShot(failSound);
      })
      .SetTarget(*this);
}

void FailedCanvasManager::OnClose() { gameObject().SetActive(false); }

void FailedCanvasManager::OnClickRestartButton() { ReLoadScene(); }

void FailedCanvasManager::Register(ck::ComponentRegistry& registry) {
  registry.Register<FailedCanvasManager>("FailedCanvasManager")
      .Field("restartButton", &FailedCanvasManager::restartButton)
      .Field("failSound", &FailedCanvasManager::failSound);
}

}  // namespace curvekick
