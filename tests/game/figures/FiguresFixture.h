#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/flow/Variables.h"
#include "tests/support/GameFixture.h"

namespace curvekick::test {

/// A headless engine on the shipped assets, for small scenes written inline: `Load` builds one from the
/// objects given (a ground whose top is y = 0 comes with it).
class FiguresFixture : public GameFixture {
 protected:
  FiguresFixture() : GameFixture({CK_FIGURE_ASSETS, CK_GENERATED_ASSETS}) {}

  /// Builds the objects (a JSON list) and the ground into the world.
  void Load(const std::string& objects) {
    nlohmann::json scene = {{"objects", nlohmann::json::parse(objects)}};
    scene["objects"].push_back(nlohmann::json::parse(
        R"({"name": "Ground", "transform": {"position": [0, -0.5, 0]},
            "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]})"));
    ck::SceneLoader::LoadScene(engine.world(), scene, "fixture.json");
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
};

}  // namespace curvekick::test
