#pragma once

#include <string>
#include <vector>

namespace sfxgen {

/// One of the game's sound effects: its file name (without ".wav") and its mono samples at 44100 Hz.
struct Sound {
  std::string name;
  std::vector<float> samples;
};

/// Every sound effect, in the order of the game's sound list: "clear" first, then "kick", "tap",
/// "fail", "coin" and the ball's impacts "post", "net", "wall" and "figure".
std::vector<Sound> MakeSounds();

}  // namespace sfxgen
