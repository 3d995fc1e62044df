/*
 * Ends the stage when a tagged ball enters the trigger while scoring is allowed, with the Game
 * screen state as the latch against a second clear.
 */
#include "game/play/Goal.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/platform/EventStream.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/flow/Strings.h"
#include "game/flow/Variables.h"
#include "game/play/SoccerBall.h"

namespace curvekick {

void Goal::OnTriggerEnter(ck::Collider& other) {
  if (!other.gameObject().CompareTag(Strings::SOCCERBALL) || !isGoalable_) return;
  // A ball arriving after the clear must not overwrite the scoring ball's curve.
  if (Variables::screenState == ScreenState::Game)
    if (const auto* ball = other.gameObject().GetComponentInParent<SoccerBall>())
      Variables::clearBallCurve = ball->curveOffset();
  StageClear();
}

void Goal::StageClear() {
  if (Variables::screenState != ScreenState::Game) return;
  // Stopped before onClear is raised, so tweens its listeners start are spared.
  ck::Tweens::KillAll();
  ck::EventStream::Emit("goal", {});
  onClear.Invoke();
  Variables::screenState = ScreenState::Clear;
}

void Goal::Register(ck::ComponentRegistry& registry) {
  registry.Register<Goal>("Goal").Property("isGoalable", &Goal::SetIsGoalable);
}

}  // namespace curvekick
