#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Texture.h"

namespace ck {

/// Particles: bursts and a steady rate, each particle with a random lifetime, speed, size, rotation and
/// colour (among `startColors`), pulled by a share of gravity, sized and faded over its life.
/// Drawn as camera-facing quads (billboards) or as flat rectangles that tumble in 3D (confetti),
/// optionally textured (sparkles, emoji). Particles live in world space once born.
///
/// Emission: shapes emit along the object's +y (the cone opens around +y; the sphere emits outwards;
/// the box emits +y from random points inside it). Randomness comes from ck::Random, so seeded runs
/// repeat. Simulated in the update phase with Time::DeltaTime() (or the unscaled clock).
class ParticleSystem : public RenderComponent {
 public:
  /// Its kind: the world keeps every ParticleSystem in a registry, and GetComponent finds it without a cast.
  static constexpr Kind kKind = kParticleSystem;
  using KindClass = ParticleSystem;
  ParticleSystem() { AddKind(kKind); }
  enum class Shape { Point, Cone, Sphere, Hemisphere, Box };
  enum class RenderMode { Billboard, Confetti };
  struct Burst {
    float time = 0.0f;  // seconds after the start of a cycle
    int count = 10;
  };

  std::string_view TypeName() const override { return "ParticleSystem"; }

  // Main
  float duration = 1.0f;  // seconds of one emission cycle
  bool looping = false;
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  glm::vec2 startLifetime{1.0f, 1.0f};    // seconds, random between x and y
  glm::vec2 startSpeed{5.0f, 5.0f};       // world units per second
  glm::vec2 startSize{0.2f, 0.2f};        // world units
  glm::vec2 startRotation{0.0f, 0.0f};    // degrees
  glm::vec2 angularVelocity{0.0f, 0.0f};  // degrees per second
  std::vector<Color> startColors;         // each particle picks one; empty means white
  float gravityModifier = 0.0f;           // share of gravity (9.81 down)
  float drag = 0.0f;                      // speed lost per second, as a fraction
  int maxParticles = 1000;
  // Emission
  float rateOverTime = 10.0f;  // particles per second while emitting
  std::vector<Burst> bursts;
  // Shape
  Shape shape = Shape::Cone;
  float shapeAngle = 25.0f;  // degrees, cone half-angle
  float shapeRadius = 0.1f;  // world units
  glm::vec3 shapeBox{1.0f};  // world units
  // Over lifetime: multipliers at birth (x) and at death (y), linearly between.
  glm::vec2 sizeOverLifetime{1.0f, 1.0f};
  glm::vec2 alphaOverLifetime{1.0f, 1.0f};
  // Look
  RenderMode renderMode = RenderMode::Billboard;
  float confettiAspect = 0.5f;  // height / width of a confetti piece
  std::string texture;          // a Textures name; "" for plain quads
  bool unlit = true;

  /// Starts emitting (restarting a cycle); with children, every particle system below does too.
  void Play(bool withChildren = true);
  /// Stops emitting; living particles fade out normally unless `clear`.
  void Stop(bool withChildren = true, bool clear = false);
  /// Removes every living particle.
  void Clear(bool withChildren = true);
  /// Emits `count` particles at once, playing or not.
  void Emit(int count);

  /// Playing: started and not stopped, until a non-looping cycle ended and its last particle died.
  bool isPlaying() const { return playing_; }
  /// Playing and still within its emission cycle.
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// Seconds into the current cycle.
  float time() const { return cycleTime_; }

  /// Advances the simulation by `dt` seconds (Update calls it with the frame's delta).
  void Simulate(float dt);

  struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec3 axis{0.0f, 0.0f, 1.0f};  // spin axis (confetti)
    float rotation = 0.0f;             // degrees
    float angularVelocity = 0.0f;      // degrees per second
    float size = 1.0f;
    float age = 0.0f, lifetime = 1.0f;  // seconds
    Color color;
  };
  const std::vector<Particle>& particles() const { return particles_; }
  /// The texture named by `texture`, or nullptr.
  const std::shared_ptr<Texture>& resolvedTexture() const;

  Bounds bounds() const override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void EmitOne();
  void BeginCycle();

  std::vector<Particle> particles_;
  bool playing_ = false, emitting_ = false;
  float cycleTime_ = 0.0f;
  float rateCarry_ = 0.0f;
  bool freshCycle_ = false;  // bursts at the cycle's very start have not fired yet
  mutable bool textureResolved_ = false;
  mutable std::shared_ptr<Texture> texture_;
};

}  // namespace ck
