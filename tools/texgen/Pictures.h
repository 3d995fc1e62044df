#pragma once

#include <string>
#include <vector>

#include "tools/texgen/Canvas.h"

namespace texgen {

/// One of the game's pictures: its texture name (the file is <name>.png) and its pixels.
struct Picture {
  std::string name;
  Canvas canvas;
};

/// Every picture the launch scene names: "splash", "icon_retry", "badge_clear", "icon_ball". `fontDir` holds the
/// DejaVu fonts used for the splash title.
std::vector<Picture> MakePictures(const std::string& fontDir);

}  // namespace texgen
