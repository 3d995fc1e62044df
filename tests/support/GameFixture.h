#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "game/RegisterAllComponents.h"
#include "game/flow/ProcessState.h"

namespace curvekick::test {

/// A headless engine with every type registered, assets looked up in `roots`, the game's process state
/// reset before and after, and helpers to run frames and find objects.
class GameFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit GameFixture(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

  void SetUp() override {
    ck::Log::SetStderr(false);
    RegisterAllComponents();
    ck::Assets::SetRoots(roots_);
    ck::SceneLoader::ClearCache();
    ProcessState::Reset();
  }
  void TearDown() override {
    ProcessState::Reset();
    ck::Log::SetStderr(true);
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

  ck::Engine engine;

 private:
  std::vector<std::filesystem::path> roots_;
};

}  // namespace curvekick::test
