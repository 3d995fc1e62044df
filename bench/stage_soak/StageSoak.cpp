// The stage-soak workload of shared/benchmarks.md, through the engine's objects, components and hooks:
// a walled pitch, 200 spheres poured in, 8 kinematic movers and one kicked ball curving until its first
// contact, 1200 frames of 1/60 s (1000 physics steps of 0.02 s).
//
// Prints a check: line (the workload's own figures against the definition's) and the result line last;
// exits 1 when the check fails. The breakdown of where the time went goes to standard error.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "bench/stage_soak/StageSoakWorkload.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace ck;

using bench::MoverX;
constexpr int kFrames = bench::kSoakFrames;
constexpr int kSteps = bench::kSoakSteps;
constexpr int kSpheres = bench::kSoakSpheres;
constexpr int kKickStep = bench::kSoakKickStep;
constexpr PhysicMaterial kHard{.friction = 1.0f, .bounciness = 0.0f};
constexpr PhysicMaterial kSphereMaterial{.friction = 0.5f, .bounciness = 0.3f};

// What the workload's callbacks see and count.
struct Soak {
  int frame = 0;           // frame updates run so far
  int step = -1;           // index of the step being run (its callback has run)
  long long contacts = 0;  // contact begins heard by dynamic bodies, the last step's left out
  int spawned = 0;
  glm::vec2 firstSpawn[3]{};
  glm::vec2 lastSpawn{};
  int curveSteps = 0;    // steps whose callback curved the ball
  int landingStep = -1;  // step whose contacts stopped the curve
  glm::vec3 landing{0.0f};
};
Soak g_soak;

class ContactCounter : public Component {
 public:
  // Godot hands a step's contacts over at the next step, so the last step's are never counted.
  void OnCollisionEnter(const Collision&) override {
    if (g_soak.step < kSteps - 1) ++g_soak.contacts;
  }
};

class Mover : public Component {
 public:
  int k = 0;
  void Update() override { transform().SetPosition({MoverX(k, g_soak.frame / 60.0), 0.5f, 0.0f}); }
};

class KickedBall : public Component {
 public:
  void FixedUpdate() override {
    auto* body = GetComponent<Rigidbody>();
    const int n = g_soak.step;
    if (n == kKickStep) {
      curving_ = true;
      body->AddForce({2, 6, 14}, ForceMode::VelocityChange);
    } else if (n > kKickStep && !touched_) {
      airborne_ = true;
    }
    touched_ = false;
    if (curving_) {
      body->AddForce(glm::vec3(-6, 0, 0) * 0.02f, ForceMode::VelocityChange);
      ++g_soak.curveSteps;
    }
  }
  void OnCollisionEnter(const Collision&) override {
    if (g_soak.step < kSteps - 1) ++g_soak.contacts;
    touched_ = true;
    if (curving_ && airborne_) {
      curving_ = false;
      g_soak.landingStep = g_soak.step;
      g_soak.landing = transform().position();
    }
  }
  void OnCollisionStay(const Collision&) override { touched_ = true; }

 private:
  bool curving_ = false, airborne_ = false, touched_ = false;
};

// The workload's clock and spawner: counts steps in its step callback, frames in its frame update.
class Director : public Component {
 public:
  void FixedUpdate() override { ++g_soak.step; }
  void Update() override {
    const int f = ++g_soak.frame;
    if (f % 3 != 0 || g_soak.spawned >= kSpheres) return;
    const float x = lcg_.Coordinate();
    const float z = lcg_.Coordinate();
    const int i = g_soak.spawned++;
    if (i < 3) g_soak.firstSpawn[i] = {x, z};
    g_soak.lastSpawn = {x, z};
    GameObject& o = gameObject().world().CreateObject("Sphere" + std::to_string(i));
    o.transform().SetPosition({x, 6.0f, z});
    auto& c = o.AddComponent<SphereCollider>();
    c.radius = 0.25f;
    c.material = kSphereMaterial;
    o.AddComponent<Rigidbody>(Rigidbody::Desc{.mass = 1.0f, .drag = 0.0f, .angularDrag = 0.0f});
    o.AddComponent<ContactCounter>();
  }

 private:
  bench::SoakGenerator lcg_;
};

void StaticBox(World& world, const char* name, glm::vec3 centre, glm::vec3 size) {
  GameObject& o = world.CreateObject(name);
  o.transform().SetPosition(centre);
  auto& box = o.AddComponent<BoxCollider>();
  box.size = size;
  box.material = kHard;
}

bool Near(glm::vec2 a, glm::vec2 b, float tolerance) {
  return glm::all(glm::lessThan(glm::abs(a - b), glm::vec2(tolerance)));
}

}  // namespace

int main() {
  Engine engine;
  World& world = engine.world();
  PhysicsWorld& physics = Physics::World();
  physics.SetGravity({0, -9.81f, 0});

  // The Director comes first so its step count is current in every other callback.
  world.CreateObject("Director").AddComponent<Director>();
  StaticBox(world, "Ground", {0, -0.5f, 0}, {40, 1, 40});
  StaticBox(world, "WallE", {10.5f, 1.5f, 0}, {1, 3, 22});
  StaticBox(world, "WallW", {-10.5f, 1.5f, 0}, {1, 3, 22});
  StaticBox(world, "WallN", {0, 1.5f, 10.5f}, {20, 3, 1});
  StaticBox(world, "WallS", {0, 1.5f, -10.5f}, {20, 3, 1});
  for (int k = 0; k < 8; ++k) {
    GameObject& o = world.CreateObject("Mover" + std::to_string(k));
    o.transform().SetPosition({MoverX(k, 0.0), 0.5f, 0.0f});
    auto& box = o.AddComponent<BoxCollider>();
    box.size = {2, 1, 0.5f};
    box.material = kHard;
    o.AddComponent<Rigidbody>(Rigidbody::Desc{.isKinematic = true});
    o.AddComponent<Mover>().k = k;
  }
  GameObject& ball = world.CreateObject("Ball");
  ball.transform().SetPosition({0, 0.11f, -8});
  auto& ballShape = ball.AddComponent<SphereCollider>();
  ballShape.radius = 0.11f;
  ballShape.material = kHard;
  // A zero sleep threshold keeps the ball awake for good.
  ball.AddComponent<Rigidbody>(
      Rigidbody::Desc{.mass = 0.45f, .drag = 0.0f, .angularDrag = 0.0f, .sleepThreshold = 0.0f});
  ball.AddComponent<KickedBall>();

  physics.ResetStats();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) engine.Frame(1.0 / 60.0);
  const double wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

  const auto& s = physics.stats();
  const Soak& g = g_soak;
  // Godot hands contacts over at the next step: the definition counts the step that delivers them.
  const int deliveredStep = g.landingStep + 1;
  const bool generatorOk = Near(g.firstSpawn[0], {0.543801f, 6.487529f}, 1e-5f) &&
                           Near(g.firstSpawn[1], {1.735124f, 0.494141f}, 1e-5f) &&
                           Near(g.firstSpawn[2], {2.434883f, -1.232376f}, 1e-5f) &&
                           Near(g.lastSpawn, {-5.823006f, -7.713536f}, 1e-5f);
  const bool flightOk = g.landingStep >= 0 && Near({g.landing.x, g.landing.z}, {-2.2f, 9.2f}, 0.25f) &&
                        deliveredStep >= 111 && deliveredStep <= 114;
  const bool ok = s.steps == kSteps && g.frame == kFrames && g.spawned == kSpheres && generatorOk && flightOk;
  std::printf(
      "check: steps=%lld frames=%d spheres=%d spawn1=(%.6f, %.6f) spawn200=(%.6f, %.6f) generator=%s "
      "delivered_step=%d landing=(%.2f, %.2f) flight_s=%.2f (expected steps=1000 frames=1200 spheres=200 "
      "delivered_step=112..113 landing=(-2.2, 9.2) flight_s=1.22) %s\n",
      s.steps, g.frame, g.spawned, g.firstSpawn[0].x, g.firstSpawn[0].y, g.lastSpawn.x, g.lastSpawn.y,
      generatorOk ? "ok" : "DIFFERS", deliveredStep, g.landing.x, g.landing.z,
      (g.landingStep + 1 - kKickStep) * 0.02, ok ? "ok" : "DIFFERS (not comparable)");
  std::printf("stage-soak: steps=%lld frames=%d wall_ms=%.1f contacts=%lld steps_per_s=%.0f\n", s.steps,
              kFrames, wallMs, g.contacts, s.steps / (wallMs / 1000.0));
  const double bulletMs = s.simulationSeconds * 1000, syncMs = s.syncSeconds * 1000,
               eventMs = s.eventSeconds * 1000;
  std::fprintf(stderr,
               "stage-soak breakdown: bullet_ms=%.1f sync_ms=%.1f events_ms=%.1f rest_ms=%.1f "
               "overhead_vs_bullet=%.1f%% stays=%lld\n",
               bulletMs, syncMs, eventMs, wallMs - bulletMs - syncMs - eventMs,
               100.0 * (wallMs - bulletMs) / bulletMs, s.stayEvents);
  return ok ? 0 : 1;
}
