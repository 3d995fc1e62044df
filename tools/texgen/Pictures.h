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

/// Every picture the game names: "splash", "icon_retry", "badge_clear", "belt_ribs", then
/// MakeFigurePictures(), the reward screen's and the switches' (RewardPictures.h), and "icon_ball". `fontDir`
/// holds the DejaVu fonts used for the splash title.
std::vector<Picture> MakePictures(const std::string& fontDir);

/// The figures' emojis ("emoji_calm", "emoji_surprised", "emoji_angry", "emoji_dizzy") and the tutorial
/// hand ("tutorial_hand"); MakePictures includes them.
std::vector<Picture> MakeFigurePictures();

}  // namespace texgen
