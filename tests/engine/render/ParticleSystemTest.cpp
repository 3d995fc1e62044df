/*
 * Steps particle systems and trails by hand and checks counts, positions and times. Most particle
 * tests set up a system, start it with Play or Emit, and advance it with Simulate in fixed steps,
 * so no frame loop is involved. Trails are sampled with explicit times in one test and by the
 * renderer during engine frames in the other. Random draws come from a shared generator, which is
 * reseeded where two runs must match.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"

namespace ck {
namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystem& Make(const char* name = "Effect", Transform* parent = nullptr) {
    ParticleSystem& p = engine.world().CreateObject(name, parent).AddComponent<ParticleSystem>();
    // Leaves starting the effect to each test, through Play or Emit.
    p.playOnAwake = false;
    return p;
  }
  static void Run(ParticleSystem& p, float seconds, float step = 1.0f / 60) {
    // Rounds to the nearest step, since 0.1 / (1/60) may land just below 6 and truncation would
    // lose a step.
    const int steps = static_cast<int>(std::lround(seconds / step));
    for (int i = 0; i < steps; ++i) p.Simulate(step);
  }
  Engine engine;
};

TEST_F(ParticleSystemTest, BurstFiresOnceAndTheSystemEndsWhenItsParticlesDie) {
  ParticleSystem& p = Make();
  p.duration = 0.5f;
  // With no steady rate, every particle counted comes from a burst.
  p.rateOverTime = 0;
  p.startLifetime = {1, 1};
  p.bursts = {{0.0f, 30}, {0.25f, 5}};
  p.Play();
  EXPECT_TRUE(p.isPlaying());
  Run(p, 0.1f);
  EXPECT_EQ(p.particleCount(), 30);
  // Now at 0.3 s, past the second burst at 0.25 s, so 30 + 5 are alive.
  Run(p, 0.2f);
  EXPECT_EQ(p.particleCount(), 35);
  // Now at 0.55 s, past the 0.5 s cycle, while the first particles live until 1 s.
  Run(p, 0.25f);
  EXPECT_FALSE(p.isEmitting()) << "the cycle is over";
  EXPECT_TRUE(p.isPlaying()) << "particles are still alive";
  // Ends at 1.55 s; the last burst, born at about 0.25 s with a life of 1 s, is gone by then.
  Run(p, 1.0f);
  EXPECT_EQ(p.particleCount(), 0);
  EXPECT_FALSE(p.isPlaying());
}

TEST_F(ParticleSystemTest, LoopingRateEmitsSteadilyAndStopLetsParticlesLiveOut) {
  ParticleSystem& p = Make();
  p.duration = 0.3f;
  p.looping = true;
  p.rateOverTime = 20;
  p.bursts = {{0.0f, 2}};
  p.startLifetime = {10, 10};
  p.Play();
  Run(p, 0.8f);  // three cycles begun: 16 from the rate, 2 from each cycle's burst
  // 20 per second for 0.8 s gives 16, and cycles starting at 0, 0.3 and 0.6 s give 2 each. The
  // tolerance of 1 covers a particle due right at the end.
  EXPECT_NEAR(p.particleCount(), 16 + 6, 1);
  p.Stop();
  EXPECT_FALSE(p.isPlaying());
  const int alive = p.particleCount();
  Run(p, 0.5f);
  EXPECT_EQ(p.particleCount(), alive) << "stopped: no new particles, old ones keep living";
  // The second argument also removes the living particles, which a plain Stop leaves alone.
  p.Stop(true, true);
  EXPECT_EQ(p.particleCount(), 0);
}

TEST_F(ParticleSystemTest, MotionFollowsSpeedGravityAndShape) {
  ParticleSystem& p = Make();
  p.shape = ParticleSystem::Shape::Cone;
  // Zero angle and radius shrink the cone to a line, so direction and starting point are no longer
  // random.
  p.shapeAngle = 0;
  p.shapeRadius = 0;
  p.startSpeed = {4, 4};
  p.gravityModifier = 1;
  p.startLifetime = {5, 5};
  p.transform().SetPosition({1, 0, 0});
  p.Emit(1);
  p.Simulate(0.5f);
  const ParticleSystem::Particle& q = p.particles()[0];
  EXPECT_NEAR(q.position.x, 1, 1e-4);
  // 4 - 4.905 = -0.905, so by now the particle is already falling.
  EXPECT_NEAR(q.velocity.y, 4 - 9.81f * 0.5f, 1e-3) << "straight up, slowed by gravity";
  // A turned emitter sends its cone along its own +y.
  p.Clear();
  p.gravityModifier = 0;
  p.transform().SetEulerAngles({0, 0, -90});
  p.Emit(1);
  // The quarter turn about z lays +y along the x axis; only the size of the speed is checked, not
  // its sign.
  EXPECT_NEAR(std::abs(p.particles()[0].velocity.x), 4, 1e-3);
  EXPECT_NEAR(p.particles()[0].velocity.y, 0, 1e-3);
}

TEST_F(ParticleSystemTest, PlayWithChildrenAndPlayOnActivation) {
  ParticleSystem& parent = Make("Confetti");
  ParticleSystem& child = Make("Sparkles", &parent.transform());
  parent.Play(true);
  EXPECT_TRUE(child.isPlaying());
  parent.Stop(true);
  EXPECT_FALSE(child.isPlaying());

  child.playOnAwake = true;
  child.gameObject().SetActive(false);
  child.gameObject().SetActive(true);
  EXPECT_TRUE(child.isPlaying()) << "an effect that plays on awake starts whenever it is shown";
  EXPECT_FALSE(parent.isPlaying());
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
  auto run = [&] {
    // Reseeding at the start of each run makes both draw the same sequence, though each builds a
    // new system in the same world.
    Random::InitState(7);
    ParticleSystem& p = Make();
    p.shape = ParticleSystem::Shape::Sphere;
    p.startSpeed = {1, 3};
    p.startColors = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)};
    p.renderMode = ParticleSystem::RenderMode::Confetti;
    p.Emit(20);
    std::vector<glm::vec3> out;
    for (const auto& q : p.particles())
      out.push_back(q.velocity + glm::vec3(q.color.r, q.color.g, q.color.b));
    return out;
  };
  EXPECT_EQ(run(), run());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
  ParticleSystem& p = Make();
  p.maxParticles = 5;
  p.Emit(50);
  EXPECT_EQ(p.particleCount(), 5);
}

TEST(TrailRendererTest, PointsExpireAfterTheTrailTimeAndDisablingDropsThem) {
  Engine engine;
  TrailRenderer& trail = engine.world().CreateObject("Streak").AddComponent<TrailRenderer>();
  trail.time = 0.5f;
  trail.minVertexDistance = 0.1f;
  for (int i = 0; i <= 30; ++i) {
    // Moves 0.2 per sample, more than the minimum distance of 0.1, so each sample adds a point.
    trail.transform().SetPosition({i * 0.2f, 0, 0});
    trail.Sample(i / 60.0);
  }
  // Points from the last half second only (31 frames recorded; those before t = 0 s + 0.5 s are gone).
  ASSERT_GE(trail.positionCount(), 2);
  EXPECT_GE(trail.points().front().time, 30 / 60.0 - 0.5 - 1e-9);
  EXPECT_EQ(trail.points().back().position, glm::vec3(6, 0, 0));
  // Standing still, the trail shrinks to the object.
  for (int i = 31; i < 90; ++i) trail.Sample(i / 60.0);
  EXPECT_EQ(trail.positionCount(), 1);
  trail.transform().SetPosition({7, 0, 0});
  trail.Sample(91 / 60.0);
  // The last point left from standing still plus the new one, a full unit away.
  EXPECT_EQ(trail.positionCount(), 2);
  trail.SetEnabled(false);
  EXPECT_EQ(trail.positionCount(), 0);
}

TEST(TrailRendererTest, RendererRecordsTrailsEvenWithoutADevice) {
  Engine engine;
  engine.AddSubsystem(std::make_unique<Renderer>());
  TrailRenderer& trail = engine.world().CreateObject("Ball").AddComponent<TrailRenderer>();
  for (int i = 0; i < 10; ++i) {
    trail.transform().SetPosition({0, 0, i * 0.5f});
    // Sample is not called here; the renderer subsystem does the recording as part of the frame.
    engine.Frame(1.0 / 60);
  }
  EXPECT_EQ(trail.positionCount(), 10);
  EXPECT_EQ(trail.points().back().position, glm::vec3(0, 0, 4.5f));
}

}  // namespace
}  // namespace ck
