#pragma once

#include <string>

#include "tests/support/GameFixture.h"

namespace curvekick::test {

/// A headless engine that loads one of the small scenes in fixtures/scenes.
class MechanismFixture : public GameFixture {
 protected:
  MechanismFixture() : GameFixture({CK_MECHANISM_FIXTURES}) {}

  void Load(const std::string& scene) {
    ck::SceneLoader::LoadScene(engine.world(), "scenes/" + scene + ".json");
  }
};

}  // namespace curvekick::test
