#pragma once

// A headless engine for the hazards' behaviour tests: every type registered, scenes built from JSON
// written in the test, frames of 1/60 s.

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "game/RegisterAllComponents.h"
#include "game/flow/ProcessState.h"

namespace curvekick::test {

class HazardFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ck::Log::SetStderr(false);
    RegisterAllComponents();
    ck::Assets::SetRoots({CK_HAZARD_FIXTURES, CK_SOURCE_ASSETS});
    ck::SceneLoader::ClearCache();
    ck::Screen::SetSize(1080, 1920);
    ck::Random::InitState(7);
    ProcessState::Reset();
  }
  void TearDown() override {
    ck::Time::SetTimeScale(1.0f);
    ProcessState::Reset();
    ck::Log::SetStderr(true);
  }

  /// Builds a scene of the given root objects.
  void Build(const nlohmann::json& objects) {
    ck::SceneLoader::LoadScene(engine.world(), nlohmann::json{{"objects", objects}}, "test scene");
  }
  ck::GameObject& Object(std::string_view path) {
    ck::GameObject* o = engine.world().Find(path);
    if (!o) throw std::runtime_error("no object " + std::string(path));
    return *o;
  }
  template <class T>
  T& Get(std::string_view path) {
    T* c = Object(path).GetComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + std::string(path));
    return *c;
  }

  void Frame() { engine.Frame(1.0 / 60.0); }
  /// Lets `seconds` of game time pass in 1/60 s frames.
  void Run(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60.0 + 0.5); i < n; ++i) Frame();
  }

  ck::Engine engine;
};

}  // namespace curvekick::test
