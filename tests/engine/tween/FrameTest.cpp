#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/reactive/Watch.h"
#include "engine/tween/Tweens.h"

namespace ck {
namespace {

// The managers are added to the engine on first use, which may happen inside another subsystem's phase:
// here the first tween of the run comes from a watcher's report, and plays in the same frame's tween phase.
TEST(TweenFrameTest, TheFirstTweenMayBeCreatedByAWatcherDuringTheFrame) {
  Engine engine;
  GameObject& owner = engine.world().CreateObject("screen");
  int shown = 0;
  float alpha = 0;
  Watch(owner, [] { return 1; }).Subscribe([&](int) {
    Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.1f).OnComplete([&] { ++shown; });
  });
  engine.AddSubsystem(std::make_unique<Subsystem>());  // another module's, after the watchers
  ASSERT_EQ(engine.GetSubsystem<TweenManager>(), nullptr);
  engine.Frame(1.0 / 60);
  EXPECT_NE(engine.GetSubsystem<TweenManager>(), nullptr);
  EXPECT_GT(alpha, 0.0f);
  for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60);
  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(alpha, 1.0f);
}

}  // namespace
}  // namespace ck
