// A busy stage run headless as fast as it goes: a walled floor, 200 balls poured in, 8 kinematic
// sliders and one kicked, curving ball, all through the engine's objects, components and callbacks.
// Prints one result line; the breakdown of where the time went goes to standard error.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace ck;

long long g_contacts = 0;  // contact begins heard by dynamic bodies

class ContactCounter : public Component {
 public:
  void OnCollisionEnter(const Collision&) override { ++g_contacts; }
};

class Slider : public Component {
 public:
  int k = 0;
  void Update() override {
    const float t = static_cast<float>(Time::Now());
    transform().SetPosition({-6.0f + 12.0f / 7.0f * k + 2.0f * std::sin(1.5f * t + k), 0.5f, 0.0f});
  }
};

class KickedBall : public Component {
 public:
  bool kicked = false, curving = false;
  void FixedUpdate() override {
    auto* body = GetComponent<Rigidbody>();
    if (!kicked && Time::Now() >= 1.0) {
      kicked = curving = true;
      body->AddForce({2, 6, 14}, ForceMode::VelocityChange);
    }
    if (curving) body->AddForce({-6, 0, 0}, ForceMode::Acceleration);
  }
  void OnCollisionEnter(const Collision&) override {
    ++g_contacts;
    if (kicked) curving = false;
  }
};

class Spawner : public Component {
 public:
  int spawned = 0;
  double next = 0;
  void Update() override {
    while (spawned < 200 && Time::Now() >= next) {
      GameObject& o = gameObject().world().CreateObject("Sphere" + std::to_string(spawned));
      o.transform().SetPosition({Random::Range(-8.0f, 8.0f), 6.0f, Random::Range(-8.0f, 8.0f)});
      auto& c = o.AddComponent<SphereCollider>();
      c.radius = 0.25f;
      c.material = {.friction = 0.5f, .bounciness = 0.3f};
      o.AddComponent<Rigidbody>(Rigidbody::Desc{.mass = 1.0f});
      o.AddComponent<ContactCounter>();
      ++spawned;
      next += 0.05;
    }
  }
};

void StaticBox(World& world, const char* name, glm::vec3 centre, glm::vec3 size) {
  GameObject& o = world.CreateObject(name);
  o.transform().SetPosition(centre);
  o.AddComponent<BoxCollider>().size = size;
}

}  // namespace

int main() {
  Engine engine;
  Random::InitState(12345);
  World& world = engine.world();
  PhysicsWorld& physics = Physics::World();

  StaticBox(world, "Ground", {0, -0.5f, 0}, {40, 1, 40});
  StaticBox(world, "WallN", {0, 1.5f, 10.5f}, {22, 3, 1});
  StaticBox(world, "WallS", {0, 1.5f, -10.5f}, {22, 3, 1});
  StaticBox(world, "WallE", {10.5f, 1.5f, 0}, {1, 3, 20});
  StaticBox(world, "WallW", {-10.5f, 1.5f, 0}, {1, 3, 20});
  for (int k = 0; k < 8; ++k) {
    GameObject& o = world.CreateObject("Slider" + std::to_string(k));
    o.transform().SetPosition(
        {-6.0f + 12.0f / 7.0f * k + 2.0f * std::sin(static_cast<float>(k)), 0.5f, 0.0f});
    o.AddComponent<BoxCollider>().size = {2, 1, 0.5f};
    o.AddComponent<Rigidbody>(Rigidbody::Desc{.isKinematic = true});
    o.AddComponent<Slider>().k = k;
  }
  GameObject& ball = world.CreateObject("Ball");
  ball.transform().SetPosition({0, 0.11f, -8});
  ball.AddComponent<SphereCollider>().radius = 0.11f;
  ball.AddComponent<Rigidbody>(Rigidbody::Desc{.mass = 0.45f, .continuous = true});
  ball.AddComponent<KickedBall>();
  world.CreateObject("Spawner").AddComponent<Spawner>();

  physics.ResetStats();
  const int frames = 1200;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 60.0);
  const double wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

  const auto& s = physics.stats();
  std::printf("stage-soak: steps=%lld frames=%d wall_ms=%.1f contacts=%lld steps_per_s=%.0f\n", s.steps,
              frames, wallMs, g_contacts, s.steps / (wallMs / 1000.0));
  const double bulletMs = s.simulationSeconds * 1000, syncMs = s.syncSeconds * 1000,
               eventMs = s.eventSeconds * 1000;
  std::fprintf(stderr,
               "stage-soak breakdown: bullet_ms=%.1f sync_ms=%.1f events_ms=%.1f rest_ms=%.1f "
               "overhead_vs_bullet=%.1f%% stays=%lld\n",
               bulletMs, syncMs, eventMs, wallMs - bulletMs - syncMs - eventMs,
               100.0 * (wallMs - bulletMs) / bulletMs, s.stayEvents);
  return 0;
}
