#include <gtest/gtest.h>

#include "engine/render/Screen.h"

namespace ck {
namespace {

TEST(ScreenTest, ALandscapeTargetFramesThePortraitGameAndPortraitTargetsFillTheScreen) {
  struct Case {
    float aspect;
    int targetWidth, targetHeight;
    int width, frameX;
  };
  const Case cases[] = {
      {0.5625f, 1080, 1920, 1080, 0},  // a phone: all of it
      {0.5625f, 1536, 2048, 1536, 0},  // a portrait tablet, wider than the reference: still all of it
      {0.5625f, 1000, 1000, 1000, 0},  // square is not landscape
      {0.5625f, 1920, 1080, 608, 656}, {0.5625f, 1001, 540, 304, 348},
      {0.0f, 1920, 1080, 1920, 0},  // no frame aspect: fills any target
  };
  for (const Case& c : cases) {
    Screen::SetLandscapeFrameAspect(c.aspect);
    Screen::SetTargetSize(c.targetWidth, c.targetHeight);
    EXPECT_EQ(Screen::width(), c.width) << c.targetWidth << "x" << c.targetHeight;
    EXPECT_EQ(Screen::height(), c.targetHeight);
    EXPECT_EQ(Screen::frameX(), c.frameX);
    EXPECT_EQ(Screen::targetWidth(), c.targetWidth);
    // A click in the middle of the window is the middle of the frame.
    EXPECT_NEAR(Screen::TargetToScreenX(c.targetWidth / 2.0f), c.width / 2.0f, 1.0f);
  }
  Screen::SetLandscapeFrameAspect(0.0f);
  Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace
}  // namespace ck
