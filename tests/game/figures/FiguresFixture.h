#pragma once

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "game/RegisterAllComponents.h"
#include "game/flow/ProcessState.h"
#include "game/flow/Variables.h"

namespace curvekick::test {

/// A headless engine on the shipped assets, for small scenes written inline: `Load` builds one from the
/// objects given (a ground whose top is y = 0 comes with it).
class FiguresFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    ck::Log::SetStderr(false);
    RegisterAllComponents();
    ck::Assets::SetRoots({CK_FIGURE_ASSETS});
    ck::SceneLoader::ClearCache();
    ProcessState::Reset();
  }
  void TearDown() override {
    ProcessState::Reset();
    ck::Log::SetStderr(true);
  }

  /// Builds the objects (a JSON list) and the ground into the world.
  void Load(const std::string& objects) {
    nlohmann::json scene = {{"objects", nlohmann::json::parse(objects)}};
    scene["objects"].push_back(nlohmann::json::parse(
        R"({"name": "Ground", "transform": {"position": [0, -0.5, 0]},
            "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]})"));
    ck::SceneLoader::LoadScene(engine.world(), scene, "fixture.json");
  }

  /// Lets `seconds` of game time pass in 1/60 s frames.
  void Run(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60.0 + 0.5); i < n; ++i) engine.Frame(kFrame);
  }

  ck::GameObject& Object(const std::string& path) {
    ck::GameObject* o = engine.world().Find(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  template <class T>
  T& Get(const std::string& path) {
    T* c = Object(path).GetComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + path);
    return *c;
  }

  /// A ball (tag "SoccerBall", no gravity) at `at` flying with `velocity`.
  ck::Rigidbody& ThrowBall(const std::string& name, glm::vec3 at, glm::vec3 velocity) {
    ck::GameObject& ball = engine.world().CreateObject(name);
    ball.SetTag("SoccerBall");
    ball.transform().SetPosition(at);
    ball.AddComponent<ck::SphereCollider>().radius = 0.2f;
    auto& body = ball.AddComponent<ck::Rigidbody>(ck::Rigidbody::Desc{.mass = 0.45f, .useGravity = false});
    body.SetVelocity(velocity);
    return body;
  }

  ck::Engine engine;
};

}  // namespace curvekick::test
