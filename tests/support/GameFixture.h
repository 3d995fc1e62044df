#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "game/RegisterAllComponents.h"
#include "game/flow/ProcessState.h"

namespace curvekick::test {

/// A headless engine with every component registered, assets found under `roots`, a 1080x1920 screen,
/// the random source seeded with 7, and the game's process state reset before and after each test.
class GameFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit GameFixture(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

  void SetUp() override {
    ck::Log::SetStderr(false);
    RegisterAllComponents();
    ck::Assets::SetRoots(roots_);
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

  /// One frame of 1/60 s.
  void Frame() { engine.Frame(kFrame); }
  /// Lets `seconds` of game time pass in 1/60 s frames.
  void Run(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60.0 + 0.5); i < n; ++i) Frame();
  }

  ck::GameObject& Object(std::string_view path) {
    ck::GameObject* o = engine.world().Find(path);
    if (!o) throw std::runtime_error(std::string("no object ").append(path));
    return *o;
  }
  template <class T>
  T& Get(std::string_view path) {
    T* c = Object(path).GetComponent<T>();
    if (!c) throw std::runtime_error(std::string("no such component on ").append(path));
    return *c;
  }

  ck::Engine engine;

 private:
  std::vector<std::filesystem::path> roots_;
};

}  // namespace curvekick::test
