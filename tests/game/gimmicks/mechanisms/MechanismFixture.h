#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "game/RegisterAllComponents.h"
#include "game/flow/ProcessState.h"

namespace curvekick::test {

/// A headless engine that loads one of the small scenes in fixtures/scenes.
class MechanismFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    ck::Log::SetStderr(false);
    RegisterAllComponents();
    ck::Assets::SetRoots({CK_MECHANISM_FIXTURES});
    ck::SceneLoader::ClearCache();
    ProcessState::Reset();
    ck::Random::InitState(7);
  }
  void TearDown() override {
    ck::Time::SetTimeScale(1.0f);
    ProcessState::Reset();
    ck::Log::SetStderr(true);
  }

  void Load(const std::string& scene) {
    ck::SceneLoader::LoadScene(engine.world(), "scenes/" + scene + ".json");
  }
  ck::GameObject& Object(const std::string& path) {
    ck::GameObject* o = engine.world().Find(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  template <class T>
  T& Get(const std::string& path) {
    T* c = Object(path).GetComponent<T>();
    if (!c) throw std::runtime_error("no component on " + path);
    return *c;
  }

  /// Lets `seconds` of real time pass in 1/60 s frames.
  void Run(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60.0 + 0.5); i < n; ++i) engine.Frame(kFrame);
  }
  ck::Engine engine;
};

}  // namespace curvekick::test
