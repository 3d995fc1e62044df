/*
 * Pours balls one at a time from a looping tween sequence. Start builds the sequence, and its
 * callback runs SpawnBall once per loop. Each call puts a copy of the template near this object,
 * picks a material and adds a random spin, all drawn from ck::Random.
 */
#include "game/gimmicks/hazards/BallManager.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MaterialField.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"

namespace curvekick {

namespace {

// Three draws in [-range, range], in the order x, y, z.
glm::vec3 RandomVector(float range) {
  // Separate statements fix the order of the draws, which the arguments of an ordinary function
  // call would not.
  const float x = ck::Random::Range(-range, range);
  const float y = ck::Random::Range(-range, range);
  const float z = ck::Random::Range(-range, range);
  return {x, y, z};
}

}  // namespace

void BallManager::Start() { SpawnBalls(); }

// The callback precedes the interval, so the first ball does not wait: a count of 3 and an
// interval of 0.5 give balls at about 0, 0.5 and 1 second.
void BallManager::SpawnBalls() {
  // A negative count would mean an endless pour to the tween library; it spawns one ball, like 0.
  ck::Tweens::NewSequence()
      .AppendCallback([this] { SpawnBall(); })
      .AppendInterval(SpawnInterval)
      .SetLoops(std::max(MaxBallNumber, 1), ck::LoopType::Restart)
      .SetTarget(*this);
}

void BallManager::SpawnBall() {
  ck::Transform& self = transform();
  // Each axis is offset on its own, so balls scatter through a cube around this object, not a
  // sphere.
  const glm::vec3 at = self.position() + RandomVector(RandomPositionRange);
  ck::GameObject& ball = ck::Instantiate(BallTemplate, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &self);
  // With an empty list the ball keeps the template's material and no random number is drawn for
  // it.
  if (auto* renderer = ball.GetComponent<ck::MeshRenderer>(); renderer && !Materials.empty())
    renderer->SetSharedMaterial(Materials[ck::Random::Range(0, static_cast<int>(Materials.size()))]);
  // A template without a rigid body still spawns, just without spin.
  if (auto* body = ball.GetComponent<ck::Rigidbody>())
    body->AddTorque(RandomVector(RandomTorqueRange), ck::ForceMode::Impulse);
}

void BallManager::Register(ck::ComponentRegistry& registry) {
  registry.Register<BallManager>("BallManager")
      .Field("BallTemplate", &BallManager::BallTemplate)
      .Field("Materials", &BallManager::Materials)
      .Field("RandomTorqueRange", &BallManager::RandomTorqueRange)
      .Field("RandomPositionRange", &BallManager::RandomPositionRange)
      .Field("MaxBallNumber", &BallManager::MaxBallNumber)
      .Field("SpawnInterval", &BallManager::SpawnInterval);
}

}  // namespace curvekick
