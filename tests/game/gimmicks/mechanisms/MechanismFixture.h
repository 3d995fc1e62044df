#pragma once

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneLoader.h"
#include "tests/support/GameFixture.h"

namespace curvekick::test {

/// A headless engine that loads one of the small scenes in fixtures/scenes.
class MechanismFixture : public GameFixture {
 protected:
  MechanismFixture() : GameFixture({CK_MECHANISM_FIXTURES}) {}

  void SetUp() override {
    GameFixture::SetUp();
    ck::Random::InitState(7);
  }
  void TearDown() override {
    ck::Time::SetTimeScale(1.0f);
    GameFixture::TearDown();
  }

  void Load(const std::string& scene) {
    ck::SceneLoader::LoadScene(engine.world(), "scenes/" + scene + ".json");
  }
};

}  // namespace curvekick::test
