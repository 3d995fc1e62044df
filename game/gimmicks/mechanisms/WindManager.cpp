/*
 * Creates the streaks under the manager, then lets a coroutine place and launch them one after
 * another on looping path tweens. Each launch round first runs StopWind, which ends the old tweens
 * and switches the trails off, so creation and a change of direction share one route. Both
 * coroutines work through the lists gathered in Awake, and startRoutine_ holds the latest round so
 * that a new one can replace it.
 */
#include "game/gimmicks/mechanisms/WindManager.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "game/gimmicks/mechanisms/RequirePositive.h"

namespace curvekick {

namespace {
// Two positions closer than this are the same place (the engine's vector equality).
constexpr float kSamePlace = 1e-5f;
}  // namespace

void WindManager::Awake() {
  _transform = &transform();
  // Without a template both lists stay empty, so a later isinverse call launches nothing and the
  // unchecked Speed is not divided by.
  if (WindTemplate.empty()) return;
  RequirePositive(*this, "WindManager", "Speed", Speed);
  for (int n = 0; n < NumberOfWinds; ++n)
    ck::Instantiate(WindTemplate, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), &transform());
  gameObject().Walk(false, [&](const ck::GameObject& o) {
    ChildTransforms.emplace_back(const_cast<ck::Transform*>(&o.transform()));
    return true;
  });
  for (ck::TrailRenderer* trail : gameObject().GetComponentsInChildren<ck::TrailRenderer>())
    trailRenderers.emplace_back(trail);
  startRoutine_ = StartCoroutine(StartWind());
}

// Stops a round still running first; otherwise two rounds would place and launch the same streaks.
void WindManager::isinverse(bool value) {
  isInverse = value;
  if (!startRoutine_.done()) StopCoroutine(startRoutine_);
  startRoutine_ = StartCoroutine(StartWind());
}

// Needed because ChildTransforms includes the manager and may include the end anchor, and moving
// either would shift the flight's ends. Whatever else was collected counts as a streak.
bool WindManager::IsStreak(const ck::Transform& t) const {
  return &t != _transform.Get() && &t != EndPositionObject.Get();
}

// The waits run in sequence, so they add up: with WindTimeRandomness 2, the third streak launches
// after up to 6 seconds of waiting.
ck::Coroutine WindManager::StartWind() {
  co_await ck::WaitFor(StartCoroutine(StopWind()));
  for (const ck::Ref<ck::Transform>& entry : ChildTransforms) {
    ck::Transform* streak = entry.Get();
    if (!streak || !IsStreak(*streak)) continue;
    if (!EndPositionObject) co_return;
    const float ox = ck::Random::Range(-WindRandomness, WindRandomness);
    const float oy = ck::Random::Range(-WindRandomness, WindRandomness);
    const float oz = ck::Random::Range(-WindRandomness, WindRandomness);
    const glm::vec3 source = isInverse ? EndPositionObject->position() : _transform->position();
    const glm::vec3 target = isInverse ? _transform->position() : EndPositionObject->position();
    // Heights are mirrored above zero, and the flight keeps the start's height to the end.
    const glm::vec3 startPosition(source.x + ox, std::abs(source.y + oy), source.z + oz);
    // One offset serves both ends, so ox = 1 turns a flight from x 0 to 10 into one from 1 to 11.
    const glm::vec3 endPosition(target.x + ox, startPosition.y, target.z + oz);
    streak->SetPosition(startPosition);
    co_await ck::WaitForSeconds(ck::Random::Range(0.0f, WindTimeRandomness));
    // The streak can be destroyed during the wait, and the plain pointer would not show it.
    if (!entry) continue;
    // A streak that something else moved during the wait gets no path, though its trail is still
    // switched on.
    if (glm::distance(streak->position(), startPosition) < kSamePlace) {
      ck::PathDesc path;
      path.type = ck::PathType::CatmullRom;
      path.resolution = 10;
      ck::Tweens::Path(*streak, {startPosition, endPosition},
                       glm::distance(startPosition, endPosition) / Speed, path)
          .SetEase(easeType)
          .SetLoops(-1, ck::LoopType::Restart);
    }
    if (auto* trail = streak->GetComponent<ck::TrailRenderer>()) trail->SetEnabled(true);
  }
}

ck::Coroutine WindManager::StopWind() {
  for (const ck::Ref<ck::Transform>& entry : ChildTransforms)
    if (entry && IsStreak(*entry)) ck::Tweens::Kill(*entry);
  for (const ck::Ref<ck::TrailRenderer>& trail : trailRenderers)
    if (trail && IsStreak(trail->transform())) trail->SetEnabled(false);
  co_await ck::NextFrame();
}

void WindManager::Register(ck::ComponentRegistry& registry) {
  registry.Register<WindManager>("WindManager")
      .Field("Speed", &WindManager::Speed)
      .Field("WindRandomness", &WindManager::WindRandomness)
      .Field("WindTimeRandomness", &WindManager::WindTimeRandomness)
      .Field("EndPositionObject", &WindManager::EndPositionObject)
      .Field("easeType", &WindManager::easeType)
      .Field("NumberOfWinds", &WindManager::NumberOfWinds)
      .Field("WindTemplate", &WindManager::WindTemplate)
      .Field("isInverse", &WindManager::isInverse);
}

}  // namespace curvekick
