#include "engine/render/Screen.h"

#include <algorithm>

namespace ck {

namespace {
struct ScreenSize {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
};
ScreenSize& Size() {
  static ScreenSize size;
  return size;
}
}  // namespace

int Screen::width() { return Size().width; }
int Screen::height() { return Size().height; }
float Screen::aspect() { return static_cast<float>(Size().width) / static_cast<float>(Size().height); }

void Screen::SetSize(int width, int height) {
  Size().width = std::max(1, width);
  Size().height = std::max(1, height);
}

}  // namespace ck
