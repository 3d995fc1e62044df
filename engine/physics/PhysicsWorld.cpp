/*
 * Forwards the engine's step and render hooks, and callers' queries, to the one PhysicsScene that
 * this world owns. Rendering wraps the drawing between applying in-between poses and restoring the
 * stepped ones, so the two hooks must run as a pair.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/detail/PhysicsScene.h"
#include "engine/scene/Resources.h"

namespace ck {

namespace {

// The project's gravity setting; the default when the asset is missing or unreadable (logged).
glm::vec3 ProjectGravity() {
  const std::shared_ptr<PhysicsSettings> settings =
      Resources::Load<PhysicsSettings>(PhysicsSettings::kResourcePath);
  // Reading the default from a fresh PhysicsSettings keeps the fallback value in one place, the
  // struct.
  return settings ? settings->gravity : PhysicsSettings{}.gravity;
}

}  // namespace

// Only this constructor reads the project settings; passing a gravity skips the load.
PhysicsWorld::PhysicsWorld() : PhysicsWorld(ProjectGravity()) {}

PhysicsWorld::PhysicsWorld(const glm::vec3& gravity)
    : scene_(std::make_unique<detail::PhysicsScene>(gravity)) {}

// Defined here because unique_ptr needs the complete PhysicsScene to delete it, and the header
// only forward-declares it.
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const { return scene_->gravity(); }

void PhysicsWorld::SetGravity(const glm::vec3& gravity) { scene_->SetGravity(gravity); }

void PhysicsWorld::OnFixedStep() { scene_->Step(Time::kFixedDeltaTime, stats_); }

void PhysicsWorld::OnRenderBegin() { scene_->ApplyRenderPoses(Engine::Current().fixedStepFraction()); }

void PhysicsWorld::OnRenderEnd() { scene_->RestoreStepPoses(); }

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, bool hitTriggers) {
  return scene_->Raycast(origin, direction, maxDistance, hitTriggers);
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
  scene_->IgnoreCollision(a, b, ignore);
}

}  // namespace ck
