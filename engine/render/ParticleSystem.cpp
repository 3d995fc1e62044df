/*
 * Emits, moves and retires particles held in world space. Update passes the frame time to
 * Simulate, which ages and moves the living ones, removes the expired, then walks the emission
 * cycle and creates new ones through Emit. Two flags carry the state: emitting_ means the cycle is
 * running, while playing_ can outlast it until the last particle is gone.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Textures.h"

namespace ck {

namespace {

constexpr float kGravity = 9.81f;  // world units per second squared, down

// Sorts the two ends first, so a range written as (5, 2) works like (2, 5).
float Between(const glm::vec2& range) {
  return Random::Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

glm::vec3 RandomUnit() {
  // Uniform on the sphere: a random height and a random turn around y.
  const float y = Random::Range(-1.0f, 1.0f);
  const float a = Random::Range(0.0f, 6.2831853f);
  const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
  return {r * std::cos(a), y, r * std::sin(a)};
}

}  // namespace

void ParticleSystem::OnEnable() {
  if (playOnAwake) {
    Clear(false);
    // Makes Play start a new cycle even if one was running.
    playing_ = false;
    Play(false);
  }
}

void ParticleSystem::OnDisable() {
  particles_.clear();
  playing_ = emitting_ = false;
}

// Resets the clock and the fractional carry, and marks the cycle fresh so that bursts at time 0
// fire. Living particles are kept.
void ParticleSystem::BeginCycle() {
  playing_ = emitting_ = true;
  cycleTime_ = 0.0f;
  rateCarry_ = 0.0f;
  freshCycle_ = true;
}

void ParticleSystem::Play(bool withChildren) {
  if (withChildren) {
    // Passing false keeps each system from walking its own children again.
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) p->Play(false);
    return;
  }
  // Does nothing while emission is running. If emission has ended but particles are still alive, a
  // new cycle starts beside them.
  if (!playing_ || !emitting_) BeginCycle();
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  if (withChildren) {
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true))
      p->Stop(false, clear);
    return;
  }
  // Without clear, the living particles stay in the list and Simulate goes on moving them until
  // they expire.
  playing_ = emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Clear(bool withChildren) {
  if (withChildren) {
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) p->Clear(false);
    return;
  }
  particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int k = 0; k < count; ++k) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the limit new particles are dropped and not queued; a negative limit counts as 0.
  if (static_cast<int>(particles_.size()) >= std::max(0, maxParticles)) return;
  glm::vec3 local(0.0f), dir(0.0f, 1.0f, 0.0f);
  switch (shape) {
    case Shape::Point:
      break;
    case Shape::Cone: {
      // A direction within the half-angle of +y, from a point on a disc of shapeRadius.
      const float a = Random::Range(0.0f, 6.2831853f);
      // The square root spreads points evenly over the disc: a random value of 0.25 gives half the
      // radius, which encloses a quarter of the area.
      const float r = shapeRadius * std::sqrt(Random::Value());
      local = {r * std::cos(a), 0.0f, r * std::sin(a)};
      const float half = glm::radians(std::clamp(shapeAngle, 0.0f, 90.0f));
      // Drawing the cosine evenly spreads directions evenly over the cap instead of crowding them
      // at the axis. A half-angle of 60 degrees draws from 0.5 to 1.
      const float cosT = Random::Range(std::cos(half), 1.0f);
      const float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
      const float b = Random::Range(0.0f, 6.2831853f);
      dir = {sinT * std::cos(b), cosT, sinT * std::sin(b)};
      break;
    }
    case Shape::Sphere:
    case Shape::Hemisphere:
      dir = RandomUnit();
      // Folds the lower half upwards, which keeps the spread even.
      if (shape == Shape::Hemisphere) dir.y = std::abs(dir.y);
      // The cube root fills the volume evenly: 0.125 gives half the radius, which encloses an
      // eighth of the volume. Position and direction agree, so particles fly away from the centre.
      local = dir * shapeRadius * std::cbrt(Random::Value());
      break;
    case Shape::Box:
      local = {Random::Range(-0.5f, 0.5f) * shapeBox.x, Random::Range(-0.5f, 0.5f) * shapeBox.y,
               Random::Range(-0.5f, 0.5f) * shapeBox.z};
      break;
  }
  const Transform& t = gameObject().transform();
  Particle p;
  p.position = t.TransformPoint(local);
  // Only the object's rotation is applied, so its scale does not change the start speed.
  p.velocity = t.rotation() * dir * Between(startSpeed);
  // Keeps the lifetime above zero even when the range is zero or negative.
  p.lifetime = std::max(1e-3f, Between(startLifetime));
  p.size = Between(startSize);
  p.rotation = Between(startRotation);
  p.angularVelocity = Between(angularVelocity);
  if (renderMode == RenderMode::Confetti) p.axis = RandomUnit();
  p.color = startColors.empty() ? Color::White()
                                : startColors[Random::Range(0, static_cast<int>(startColors.size()))];
  particles_.push_back(p);
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void ParticleSystem::Simulate(float dt) {
  if (dt < 0) dt = 0;
  // Living particles first, so the ones born this step start where they are emitted.
  const glm::vec3 pull(0.0f, -kGravity * gravityModifier, 0.0f);
  // Clamped at 0 so that strong drag or a long step stops a particle and does not reverse it. With
  // drag 2 and dt 0.1 it keeps 0.8 of the velocity.
  const float keep = std::max(0.0f, 1.0f - drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity is updated before position, so the move below already includes this step's gravity
    // and drag.
    p.velocity = (p.velocity + pull * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting_) {
    // A looping cycle of zero length would use up no time and the loop below would never end.
    const float length = std::max(1e-3f, duration);
    float left = dt;
    // Each pass covers one stretch of a cycle, so a long step may cross several. With a duration
    // of 1, a clock at 0.9 and dt 0.3, the first pass covers 0.1 and the next, after the wrap,
    // 0.2.
    for (;;) {
      const float from = cycleTime_;
      const float to = std::min(length, from + left);
      // Bursts in (from, to]; the first step of a cycle also takes the bursts at its start.
      for (const Burst& b : bursts)
        if ((b.time > from || (freshCycle_ && b.time >= from)) && b.time <= to) Emit(b.count);
      freshCycle_ = false;
      rateCarry_ += std::max(0.0f, rateOverTime) * (to - from);
      const int n = static_cast<int>(rateCarry_);
      // The fraction waits for later steps, so low rates still emit. At 10 per second and dt 0.25
      // the sum is 2.5: 2 are emitted and 0.5 is kept, and the next step reaches 3.
      rateCarry_ -= static_cast<float>(n);
      Emit(n);
      left -= to - from;
      cycleTime_ = to;
      if (to < length) break;
      if (!looping) {
        emitting_ = false;
        break;
      }
      cycleTime_ = 0.0f;
      freshCycle_ = true;
      // When the step ends exactly on the cycle's end, the fresh flag stays set and bursts at time
      // 0 fire in the next step.
      if (left <= 0.0f) break;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

const std::shared_ptr<Texture>& ParticleSystem::resolvedTexture() const {
  // The flag is set whether or not a texture is found, so the lookup is not repeated on each call.
  if (!textureResolved_) {
    textureResolved_ = true;
    if (!texture.empty()) texture_ = Textures::Get(texture);
  }
  return texture_;
}

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) return {gameObject().transform().position(), glm::vec3(0.0f)};
  Bounds b{particles_[0].position, glm::vec3(0.0f)};
  float size = 0.0f;
  for (const Particle& p : particles_) {
    b.Encapsulate(p.position);
    size = std::max(size, p.size);
  }
  // Pads by half of the largest particle at the larger end of its size curve: size 0.2 with a
  // factor of 1.5 adds 0.15 on each side.
  b.extents += glm::vec3(size * 0.5f * std::max(sizeOverLifetime.x, sizeOverLifetime.y));
  return b;
}

}  // namespace ck
