/*
 * Gives physics tests a small engine to run and a component that records contacts. A test's
 * constructor builds the engine with its physics world first, so derived fixtures can already
 * create objects in their own constructors and members. The helpers place colliders and bodies in
 * that world, and stepping it drives the callbacks that the recorder turns into entries.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace ck::test {

/// Records the contact callbacks an object receives, step by step.
class ContactLog : public Component {
 public:
  struct Entry {
    std::string kind;   // "enter", "stay", "trigger"
    std::string other;  // the other collider's object
    // Taken from the physics world's step counter when the callback runs, so entries of different
    // objects can be compared.
    long long step;
    // Left default for a "trigger" entry, since that callback gets a collider and no contact data.
    Collision collision;
  };
  std::vector<Entry> entries;
  // Runs after the entry is stored, so a hook that looks at entries already finds its own contact
  // there.
  std::function<void(const Collision&)> onEnter;
  std::function<void(Collider&)> onTrigger;

  void OnCollisionEnter(const Collision& c) override {
    entries.push_back({"enter", c.gameObject->name(), Physics::World().stats().steps, c});
    if (onEnter) onEnter(c);
  }
  void OnCollisionStay(const Collision& c) override {
    entries.push_back({"stay", c.gameObject->name(), Physics::World().stats().steps, c});
  }
  void OnTriggerEnter(Collider& other) override {
    entries.push_back({"trigger", other.gameObject().name(), Physics::World().stats().steps, {}});
    if (onTrigger) onTrigger(other);
  }
  int Count(const std::string& kind) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise; an unknown kind gives 0.
    for (const auto& e : entries) n += e.kind == kind;
    return n;
  }
};

/// An engine with a physics world (gravity (0, -9.81, 0)) and helpers to build small scenes.
class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    Log::SetStderr(false);
    engine.AddSubsystem(std::make_unique<PhysicsWorld>(glm::vec3(0.0f, -9.81f, 0.0f)));
  }
  ~PhysicsTest() override { Log::SetStderr(true); }

  World& world() { return engine.world(); }

  GameObject& Object(const std::string& name, glm::vec3 position, Transform* parent = nullptr) {
    GameObject& o = world().CreateObject(name, parent);
    // Set after parenting, as a world position: a child asked for at y = 1.85 under a parent at
    // 1.45 ends up at 1.85.
    o.transform().SetPosition(position);
    return o;
  }
  /// A static box with its top face at y = top.
  GameObject& Ground(float top = 0.0f, glm::vec3 size = {40, 1, 40}) {
    // The box is centred on its object, so the centre lies half a height below the top: top 0 and
    // height 1 give y = -0.5.
    GameObject& g = Object("Ground", {0, top - size.y / 2, 0});
    g.AddComponent<BoxCollider>().size = size;
    return g;
  }
  GameObject& Ball(const std::string& name, glm::vec3 position, float radius, Rigidbody::Desc desc = {}) {
    GameObject& o = Object(name, position);
    o.AddComponent<SphereCollider>().radius = radius;
    o.AddComponent<Rigidbody>(desc);
    return o;
  }
  GameObject& Crate(const std::string& name, glm::vec3 position, glm::vec3 size, Rigidbody::Desc desc = {}) {
    GameObject& o = Object(name, position);
    o.AddComponent<BoxCollider>().size = size;
    o.AddComponent<Rigidbody>(desc);
    return o;
  }

  /// Runs frames of exactly one fixed step each.
  void Steps(int n) {
    // 50 calls simulate one second.
    for (int i = 0; i < n; ++i) engine.Frame(0.02);
  }

  Engine engine;
};

}  // namespace ck::test
