#pragma once

#include <nlohmann/json.hpp>

#include "tests/support/GameFixture.h"

namespace curvekick::test {

/// A headless engine for the hazards' behaviour tests, on scenes built from JSON written in the test.
class HazardFixture : public GameFixture {
 protected:
  HazardFixture() : GameFixture({CK_HAZARD_FIXTURES, CK_SOURCE_ASSETS, CK_GENERATED_ASSETS}) {}

  /// Builds a scene of the given root objects.
  void Build(const nlohmann::json& objects) {
    ck::SceneLoader::LoadScene(engine.world(), nlohmann::json{{"objects", objects}}, "test scene");
  }
};

}  // namespace curvekick::test
