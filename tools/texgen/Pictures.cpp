#include "tools/texgen/Pictures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/texgen/Font.h"
#include "tools/texgen/Paint.h"
#include "tools/texgen/RewardPictures.h"

namespace texgen {

namespace {

// A ring arc from angle `from` to `to` (clockwise from up, radians) with round ends.
float ArcSdf(float x, float y, float cx, float cy, float r, float halfWidth, float from, float to) {
  const float a = AngleFromUp(x, y, cx, cy);
  if (a >= from && a <= to) return std::abs(std::hypot(x - cx, y - cy) - r) - halfWidth;
  auto end = [&](float t) {
    return CapsuleSdf(x, y, cx + r * std::sin(t), cy - r * std::cos(t), cx + r * std::sin(t),
                      cy - r * std::cos(t), halfWidth);
  };
  return std::min(end(from), end(to));
}

// A circular arrow: the retry icon, white so the scene can tint it.
Canvas RetryIcon() {
  Canvas c(256, 256);
  const float cx = 128, cy = 132, r = 80, from = 0.85f, to = 2 * kPi - 0.35f;
  c.Fill([&](float x, float y) { return ArcSdf(x, y, cx, cy, r, 15, from, to); }, Hex(0xFFFFFF));
  // Arrowhead at the arc's start, pointing back along it (anticlockwise).
  const float hx = cx + r * std::sin(from), hy = cy - r * std::cos(from);
  c.Fill([&](float x, float y) { return StarSdf(x, y, hx + 6, hy - 10, 3, 46, 23, from - kPi / 2 - 0.25f); },
         Hex(0xFFFFFF));
  return c;
}

Canvas Splash(const std::string& fontDir) {
  const int size = 1024;
  Canvas c(size, size);
  const Rgba top = Hex(0x4CC96B), bottom = Hex(0x1E8C3A);
  // The pitch: a rounded square with mown bands.
  c.Fill([&](float x, float y) { return RoundedBoxSdf(x, y, 512, 512, 500, 500, 170); },
         [&](float, float y) {
           Rgba g = Mix(top, bottom, y / size);
           if (static_cast<int>(y / 96) % 2) g = Mix(g, Hex(0xFFFFFF), 0.07f);
           return g;
         });
  // Goal: net, then the white frame.
  const float gl = 300, gr = 724, gt = 200, gb = 370;
  c.Fill(
      [&](float x, float y) {
        if (x < gl || x > gr || y < gt || y > gb) return 1.0f;
        const float fx = std::fmod(x - gl, 30.0f), fy = std::fmod(y - gt, 30.0f);
        return std::min(std::min(fx, 30 - fx), std::min(fy, 30 - fy)) - 1.6f;
      },
      Hex(0xFFFFFF, 0.55f));
  c.Fill(
      [&](float x, float y) {
        return std::min({CapsuleSdf(x, y, gl, gb, gl, gt, 13), CapsuleSdf(x, y, gr, gb, gr, gt, 13),
                         CapsuleSdf(x, y, gl, gt, gr, gt, 13)});
      },
      Hex(0xFFFFFF));
  // The curve the ball will take: a dotted arc bending out to the right.
  const float bx = 470, by = 720, kx = 900, ky = 520, ex = 600, ey = 290;
  for (int i = 1; i <= 13; ++i) {
    const float t = i / 14.0f;
    const float px = (1 - t) * (1 - t) * bx + 2 * (1 - t) * t * kx + t * t * ex;
    const float py = (1 - t) * (1 - t) * by + 2 * (1 - t) * t * ky + t * t * ey;
    const float radius = 13 - 5 * t;
    c.Fill([&](float x, float y) { return CircleSdf(x, y, px, py, radius); }, Hex(0xFFF3B0, 0.95f));
  }
  // The ball: shaded white, a dark pentagon in the middle and five cut off by its edge.
  const float cx = bx, cy = by, r = 100;
  c.Fill([&](float x, float y) { return CircleSdf(x, y, cx + 8, cy + 14, r); }, Hex(0x000000, 0.25f));
  c.Fill([&](float x, float y) { return CircleSdf(x, y, cx, cy, r); },
         [&](float x, float y) {
           const float d = std::hypot(x - (cx - 35), y - (cy - 40)) / (1.6f * r);
           return Mix(Hex(0xFFFFFF), Hex(0xC9D2DC), std::clamp(d, 0.0f, 1.0f));
         });
  const Rgba patch = Hex(0x22303C);
  const float pent = 36, pentInner = pent * std::cos(kPi / 5);
  c.Fill([&](float x, float y) { return StarSdf(x, y, cx, cy, 5, pent, pentInner, 0); }, patch);
  for (int k = 0; k < 5; ++k) {
    const float a = k * 2 * kPi / 5 + kPi / 5;
    const float px = cx + 92 * std::sin(a), py = cy - 92 * std::cos(a);
    c.Fill(
        [&](float x, float y) {
          return std::max(StarSdf(x, y, px, py, 5, pent, pentInner, a + kPi / 5),
                          CircleSdf(x, y, cx, cy, r - 2));
        },
        patch);
  }
  c.Fill([&](float x, float y) { return std::abs(CircleSdf(x, y, cx, cy, r)) - 3.5f; }, Hex(0x22303C));
  // The title.
  const TextBitmap title = RenderText(fontDir + "/DejaVuSans-Bold.ttf", "CURVE KICK", 132, 4);
  if (title.width > 0) {
    const TextBitmap outline = title.Dilated(11);
    const int left = (size - title.width) / 2, topY = 868;
    c.Stamp(outline.coverage, outline.width, outline.height, left - 11, topY - 11 + 8, Hex(0x000000, 0.25f));
    c.Stamp(outline.coverage, outline.width, outline.height, left - 11, topY - 11, Hex(0x0B3D1A));
    c.Stamp(title.coverage, title.width, title.height, left, topY, Hex(0xFFFFFF));
  }
  return c;
}

// A gold medal with a white star and soft rays behind it, for the clear screen.
Canvas ClearBadge() {
  Canvas c(512, 512);
  const float cx = 256, cy = 256;
  c.Fill(
      [&](float x, float y) {
        const float a = AngleFromUp(x, y, cx, cy);
        const float wedge = std::abs(std::fmod(a * 8 / kPi + 0.5f, 1.0f) - 0.5f);  // 16 rays
        return std::max(CircleSdf(x, y, cx, cy, 250), (wedge - 0.22f) * 60);
      },
      [&](float x, float y) { return Hex(0xFFE680, 0.55f * (1 - std::hypot(x - cx, y - cy) / 260)); });
  c.Fill([&](float x, float y) { return CircleSdf(x, y, cx + 6, cy + 10, 168); }, Hex(0x000000, 0.25f));
  c.Fill([&](float x, float y) { return CircleSdf(x, y, cx, cy, 168); }, Hex(0xE89B0C));
  c.Fill([&](float x, float y) { return CircleSdf(x, y, cx, cy, 146); },
         [&](float, float y) { return Mix(Hex(0xFFD84A), Hex(0xF5A623), (y - 110) / 292); });
  c.Fill([&](float x, float y) { return StarSdf(x, y, cx, cy + 6, 5, 104, 44, 0); }, Hex(0xFFFFFF));
  c.Fill([&](float x, float y) { return ArcSdf(x, y, cx, cy, 124, 7, 5.0f, 5.9f); }, Hex(0xFFFFFF, 0.6f));
  return c;
}

// A ball left on the game overlay: a white ball with a dark rim, a pentagon in the middle and five
// patches cut by the rim.
Canvas BallIcon() {
  Canvas c(128, 128);
  const float cx = 64, cy = 64, r = 58;
  c.Fill([&](float x, float y) { return CircleSdf(x, y, cx, cy + 3, r); }, Hex(0x000000, 0.25f));
  c.Fill([&](float x, float y) { return CircleSdf(x, y, cx, cy, r); }, Hex(0x1E1E24));
  c.Fill([&](float x, float y) { return CircleSdf(x, y, cx, cy, r - 6); }, Hex(0xFAFAFA));
  const float pentagon = 0.809017f;  // cos 36 degrees: a five-pointed star this full is a pentagon
  c.Fill([&](float x, float y) { return StarSdf(x, y, cx, cy, 5, 19, 19 * pentagon, 0); }, Hex(0x1E1E24));
  for (int k = 0; k < 5; ++k) {
    const float a = kPi / 5 + k * 2 * kPi / 5;
    const float px = cx + 50 * std::sin(a), py = cy - 50 * std::cos(a);
    c.Fill([&](float x,
               float y) { return std::max(CircleSdf(x, y, px, py, 15), CircleSdf(x, y, cx, cy, r - 6)); },
           Hex(0x1E1E24));
  }
  return c;
}

// A belt's surface: light ribs across its length on dark rubber, the same at every height of the
// picture, so a scroll along both texture axes moves the ribs along the belt only. Grey, so the
// belt's colour tints it.
Canvas BeltRibs() {
  Canvas c(64, 64);
  c.Fill([](float, float) { return -1.0f; }, Hex(0x5A5A5A));
  for (float x : {8.0f, 40.0f}) {
    c.Fill([x](float px, float) { return std::abs(px - x) - 7.0f; }, Hex(0xE8E8E8));
    c.Fill([x](float px, float) { return std::abs(px - (x + 9.0f)) - 2.0f; }, Hex(0x3A3A3A));
  }
  return c;
}

}  // namespace

std::vector<Picture> MakePictures(const std::string& fontDir) {
  std::vector<Picture> pictures;
  pictures.push_back({"splash", Splash(fontDir)});
  pictures.push_back({"icon_retry", RetryIcon()});
  pictures.push_back({"badge_clear", ClearBadge()});
  pictures.push_back({"belt_ribs", BeltRibs()});
  for (Picture& p : MakeFigurePictures()) pictures.push_back(std::move(p));
  for (Picture& p : MakeRewardPictures()) pictures.push_back(std::move(p));
  for (Picture& p : MakeSwitchPictures()) pictures.push_back(std::move(p));
  pictures.push_back({"icon_ball", BallIcon()});
  return pictures;
}

}  // namespace texgen
