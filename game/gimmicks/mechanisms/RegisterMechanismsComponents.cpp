/*
 * Passes one registry to the static Register of each mechanism in turn, which makes this the
 * single list that decides which of them get registered together.
 */
#include "game/gimmicks/mechanisms/RegisterMechanismsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/gimmicks/mechanisms/Conveyor.h"
#include "game/gimmicks/mechanisms/GoalSlideEnemy.h"
#include "game/gimmicks/mechanisms/LeverEnemy.h"
#include "game/gimmicks/mechanisms/MovingEnemy.h"
#include "game/gimmicks/mechanisms/MovingGround.h"
#include "game/gimmicks/mechanisms/Pienball.h"
#include "game/gimmicks/mechanisms/PushableGoalManager.h"
#include "game/gimmicks/mechanisms/RawMovingObjectsManager.h"
#include "game/gimmicks/mechanisms/SlidableGoal.h"
#include "game/gimmicks/mechanisms/SwitchEnemy.h"
#include "game/gimmicks/mechanisms/WindManager.h"

namespace curvekick {

// Type names and fields are given in the mechanisms' own Register methods, so a new field needs no
// change here, while a new mechanism needs both its include and a call.
void RegisterMechanismsComponents(ck::ComponentRegistry& registry) {
  WindManager::Register(registry);
  Conveyor::Register(registry);
  SwitchEnemy::Register(registry);
  LeverEnemy::Register(registry);
  RawMovingObjectsManager::Register(registry);
  MovingEnemy::Register(registry);
  MovingGround::Register(registry);
  SlidableGoal::Register(registry);
  GoalSlideEnemy::Register(registry);
  PushableGoalManager::Register(registry);
  Pienball::Register(registry);
}

}  // namespace curvekick
