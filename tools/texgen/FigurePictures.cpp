#include <algorithm>
#include <cmath>

#include "tools/texgen/Paint.h"
#include "tools/texgen/Pictures.h"

namespace texgen {

namespace {

// A round yellow face with a dark rim, 128 x 128; the features are painted on top by the caller.
Canvas Face(unsigned skin = 0xFFD23F) {
  Canvas c(128, 128);
  c.Fill([](float x, float y) { return CircleSdf(x, y, 64, 64, 60); }, Hex(0x5A3A10));
  c.Fill([](float x, float y) { return CircleSdf(x, y, 64, 64, 55); }, Hex(skin));
  c.Fill([](float x, float y) { return CircleSdf(x, y, 50, 44, 16); }, Hex(0xFFFFFF, 0.35f));
  return c;
}

void Eyes(Canvas& c, float dy, float r) {
  for (float ex : {44.0f, 84.0f})
    c.Fill([=](float x, float y) { return CircleSdf(x, y, ex, 54 + dy, r); }, Hex(0x3A2408));
}

// The mood before any tap: a content smile.
Canvas Calm() {
  Canvas c = Face();
  Eyes(c, 0, 7);
  c.Fill([](float x, float y) { return std::max(std::abs(CircleSdf(x, y, 64, 64, 32)) - 5, 72 - y); },
         Hex(0x3A2408));
  return c;
}

// First tap: wide eyes and an open mouth.
Canvas Surprised() {
  Canvas c = Face();
  for (float ex : {44.0f, 84.0f}) {
    c.Fill([=](float x, float y) { return CircleSdf(x, y, ex, 50, 13); }, Hex(0xFFFFFF));
    c.Fill([=](float x, float y) { return CircleSdf(x, y, ex, 52, 7); }, Hex(0x3A2408));
  }
  c.Fill([](float x, float y) { return CircleSdf(x, y, 64, 90, 13); }, Hex(0x3A2408));
  return c;
}

// Second tap: red in the face, brows down, a frown.
Canvas Angry() {
  Canvas c = Face(0xFF7A45);
  Eyes(c, 4, 7);
  c.Fill([](float x, float y) { return CapsuleSdf(x, y, 30, 36, 56, 46, 4); }, Hex(0x3A2408));
  c.Fill([](float x, float y) { return CapsuleSdf(x, y, 98, 36, 72, 46, 4); }, Hex(0x3A2408));
  c.Fill([](float x, float y) { return std::max(std::abs(CircleSdf(x, y, 64, 118, 28)) - 5, y - 96); },
         Hex(0x3A2408));
  return c;
}

// Past the last tap: crossed eyes and a wavy mouth, on its way down.
Canvas Dizzy() {
  Canvas c = Face(0xC6E86B);
  for (float ex : {44.0f, 84.0f}) {
    c.Fill([=](float x, float y) { return CapsuleSdf(x, y, ex - 9, 45, ex + 9, 63, 3.5f); }, Hex(0x3A2408));
    c.Fill([=](float x, float y) { return CapsuleSdf(x, y, ex - 9, 63, ex + 9, 45, 3.5f); }, Hex(0x3A2408));
  }
  c.Fill(
      [](float x, float y) {
        return std::abs(y - (90 + 6 * std::sin((x - 36) / 56 * 3 * kPi))) - 3.5f +
               std::max(0.0f, std::abs(x - 64) - 28);
      },
      Hex(0x3A2408));
  return c;
}

// The tutorial hand, 256 x 256: a white pointing hand with a dark outline, fingertip at the top centre.
Canvas Hand() {
  Canvas c(256, 256);
  const auto hand = [](float x, float y, float grow) {
    float d = CapsuleSdf(x, y, 112, 40, 112, 150, 22 + grow);                         // index finger
    d = std::min(d, RoundedBoxSdf(x, y, 140, 176, 52 + grow, 50 + grow, 30 + grow));  // palm
    d = std::min(d, CapsuleSdf(x, y, 92, 176, 64, 140, 17 + grow));                   // thumb
    for (int k = 0; k < 3; ++k)
      d = std::min(d, CapsuleSdf(x, y, 146 + k * 17.0f, 138 + k * 5.0f, 146 + k * 17.0f, 158, 15 + grow));
    return d;
  };
  c.Fill([&](float x, float y) { return hand(x - 6, y - 8, 8); }, Hex(0x000000, 0.25f));
  c.Fill([&](float x, float y) { return hand(x, y, 8); }, Hex(0x2B2D42));
  c.Fill([&](float x, float y) { return hand(x, y, 0); }, Hex(0xFFFFFF));
  return c;
}

}  // namespace

std::vector<Picture> MakeFigurePictures() {
  std::vector<Picture> pictures;
  pictures.push_back({"emoji_calm", Calm()});
  pictures.push_back({"emoji_surprised", Surprised()});
  pictures.push_back({"emoji_angry", Angry()});
  pictures.push_back({"emoji_dizzy", Dizzy()});
  pictures.push_back({"tutorial_hand", Hand()});
  return pictures;
}

}  // namespace texgen
