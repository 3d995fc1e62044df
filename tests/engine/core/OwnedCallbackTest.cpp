#include "engine/core/OwnedCallback.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace ck {
namespace {

TEST(OwnedCallback, RunsWhileTheOwnerLivesAndNotAfter) {
  Engine engine;
  GameObject& owner = engine.world().CreateObject("owner");
  int sum = 0;
  std::function<void(int)> add = BindToOwner(owner, [&](int v) { sum += v; });
  std::function<void()> bump = BindToOwner(owner, [&] { ++sum; });
  add(2);
  bump();
  GameObject::Destroy(owner);
  bump();  // destroying is deferred: the owner lives to the end of the frame
  engine.Frame(1.0 / 60);
  add(5);
  bump();
  EXPECT_EQ(sum, 4);
}

}  // namespace
}  // namespace ck
