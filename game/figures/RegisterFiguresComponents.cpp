/*
 * Calls the Register functions of the figure components on one registry, with the shared base
 * ahead of the figures built on it.
 */
#include "game/figures/RegisterFiguresComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/figures/DanceEnemy.h"
#include "game/figures/FlyableEnemy.h"
#include "game/figures/GoalKeeper.h"
#include "game/figures/RagdollableEnemy.h"
#include "game/figures/RandomAnimationSpeed.h"
#include "game/figures/WobblingEnemy.h"
#include "game/figures/WrongGoalKeeper.h"

namespace curvekick {

void RegisterFiguresComponents(ck::ComponentRegistry& registry) {
  RagdollableEnemy::Register(registry);  // first: the figures copy its fields
  FlyableEnemy::Register(registry);
  DanceEnemy::Register(registry);
  // Its Base call names RagdollableEnemy, which must be registered by then.
  WobblingEnemy::Register(registry);
  WrongGoalKeeper::Register(registry);
  RandomAnimationSpeed::Register(registry);
  GoalKeeper::Register(registry);
}

}  // namespace curvekick
