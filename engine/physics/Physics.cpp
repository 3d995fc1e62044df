/*
 * Looks up the current engine's PhysicsWorld and adds one if absent, so later calls find it.
 */
#include "engine/physics/Physics.h"

#include <memory>

#include "engine/core/Engine.h"

namespace ck {

PhysicsWorld& Physics::World() {
  Engine& engine = Engine::Current();
  if (PhysicsWorld* w = engine.GetSubsystem<PhysicsWorld>()) return *w;
  return engine.AddSubsystem(std::make_unique<PhysicsWorld>());
}

}  // namespace ck
