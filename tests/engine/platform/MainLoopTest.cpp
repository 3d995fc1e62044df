#include "engine/platform/MainLoop.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace ck {
namespace {

TEST(MainLoopTest, HeadlessFramesAreFixedAndStopWhenAskedOrOnQuit) {
  Engine engine;
  int calls = 0;
  EXPECT_EQ(MainLoop::RunHeadless(engine, [&] { return ++calls <= 90; }), 90);
  EXPECT_EQ(engine.frameCount(), 90);
  EXPECT_NEAR(Time::UnscaledNow(), 1.5, 1e-9);

  long long frames = MainLoop::RunHeadless(engine, [&] {
    if (engine.frameCount() == 95) Application::Quit();
    return true;
  });
  EXPECT_EQ(frames, 6);  // the frame that asked to quit still runs
  EXPECT_EQ(engine.frameCount(), 96);
}

}  // namespace
}  // namespace ck
