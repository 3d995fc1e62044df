#include "engine/physics/PhysicsWorld.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/detail/PhysicsScene.h"
#include "engine/scene/Resources.h"

namespace ck {

namespace {

// The project's gravity setting; the default when the asset is missing or unreadable.
glm::vec3 ProjectGravity() {
  const glm::vec3 fallback(0.0f, -9.81f, 0.0f);
  const nlohmann::json* settings = Resources::LoadJson("ProjectSettings/Physics");
  if (!settings) return fallback;
  const nlohmann::json* g =
      settings->is_object() && settings->contains("gravity") ? &(*settings)["gravity"] : nullptr;
  if (!g || !g->is_array() || g->size() != 3 || !(*g)[0].is_number() || !(*g)[1].is_number() ||
      !(*g)[2].is_number()) {
    Log::Error("Resources/ProjectSettings/Physics.json: field \"gravity\": expected [x, y, z]");
    return fallback;
  }
  return glm::vec3((*g)[0].get<float>(), (*g)[1].get<float>(), (*g)[2].get<float>());
}

}  // namespace

PhysicsWorld::PhysicsWorld() : PhysicsWorld(ProjectGravity()) {}

PhysicsWorld::PhysicsWorld(const glm::vec3& gravity)
    : scene_(std::make_unique<detail::PhysicsScene>(gravity)) {}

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
