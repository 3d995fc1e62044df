#include "engine/platform/MainLoop.h"

#include <limits>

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

// Any time a double holds is a number of frames: past about 1.5e17 seconds a plain conversion would
// overflow into a negative count and run no frame at all.
TEST(MainLoopTest, HeadlessFramesForAnyTime) {
  EXPECT_EQ(MainLoop::HeadlessFrames(0), 0);
  EXPECT_EQ(MainLoop::HeadlessFrames(1.5), 90);
  EXPECT_GT(MainLoop::HeadlessFrames(1.4e17), 8'000'000'000'000'000'000LL);
  for (double huge : {1.6e17, 1e300, std::numeric_limits<double>::infinity()})
    EXPECT_EQ(MainLoop::HeadlessFrames(huge), std::numeric_limits<long long>::max()) << huge;
}

}  // namespace
}  // namespace ck
