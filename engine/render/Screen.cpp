/*
 * Keeps one process-wide record of the target's size and the frame the game is shown in. Setting
 * the target size first makes both equal, then narrows the frame if the target is landscape and an
 * aspect is set.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace ck {

namespace {
struct ScreenSize {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  int targetWidth = Screen::kDefaultWidth;
  int targetHeight = Screen::kDefaultHeight;
  int frameX = 0, frameY = 0;
  float landscapeAspect = 0.0f;
};
ScreenSize& Size() {
  static ScreenSize size;
  return size;
}
}  // namespace

int Screen::width() { return Size().width; }
int Screen::height() { return Size().height; }
float Screen::aspect() { return static_cast<float>(Size().width) / static_cast<float>(Size().height); }
int Screen::targetWidth() { return Size().targetWidth; }
int Screen::targetHeight() { return Size().targetHeight; }
int Screen::frameX() { return Size().frameX; }
int Screen::frameY() { return Size().frameY; }

void Screen::SetSize(int width, int height) {
  ScreenSize& s = Size();
  // The minimum of 1 also keeps aspect() from dividing by zero.
  s.width = s.targetWidth = std::max(1, width);
  s.height = s.targetHeight = std::max(1, height);
  s.frameX = s.frameY = 0;
}

void Screen::SetTargetSize(int width, int height) {
  SetSize(width, height);
  ScreenSize& s = Size();
  if (s.landscapeAspect <= 0.0f || s.targetWidth <= s.targetHeight) return;
  // A 1920 x 1080 target with aspect 0.5625 gives 607.5, rounded to 608, and a frameX of 656.
  const int frame =
      std::clamp(static_cast<int>(std::lround(s.targetHeight * s.landscapeAspect)), 1, s.targetWidth);
  s.width = frame;
  s.frameX = (s.targetWidth - frame) / 2;
}

// Takes effect at the next SetTargetSize; the current frame stays as it is.
void Screen::SetLandscapeFrameAspect(float aspect) { Size().landscapeAspect = std::max(0.0f, aspect); }

}  // namespace ck
