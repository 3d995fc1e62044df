#pragma once

#include <gtest/gtest.h>

#include "SceneTestComponents.h"
#include "engine/core/Engine.h"
#include "engine/scene/Assets.h"

namespace ck::test {

/// An engine with the test components registered and the fixture assets as the only root.
class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestComponents();
    Assets::SetRoots({GoodAssets()});
    HookLog::Entries().clear();
  }
  void TearDown() override { Assets::ResetRoots(); }

  World& world() { return engine.world(); }
  GameObject& Find(std::string_view path) {
    GameObject* found = world().Find(path);
    if (!found) throw std::runtime_error("no object " + std::string(path));
    return *found;
  }

  Engine engine;
};

}  // namespace ck::test
