#include "tools/texgen/RewardPictures.h"

#include <algorithm>
#include <cmath>

#include "tools/texgen/Paint.h"

namespace texgen {

namespace {

// Wheel, 1024 px across: drawn at 1000 canvas units, so the labels' circle (425 units) runs through the
// middle of the wedges' outer halves.
Canvas Wheel() {
  const int size = 1024;
  const float c = size / 2.0f, rim = 506, face = 462, hub = 112;
  const unsigned wedges[8] = {0xFF4D6D, 0xFFB627, 0x4D96FF, 0x2DC653, 0xB15EFF, 0xFF7B25, 0x16C7C7, 0xFF5DA2};
  Canvas canvas(size, size);
  canvas.Fill([&](float x, float y) { return CircleSdf(x, y, c + 6, c + 12, rim); }, Hex(0x000000, 0.28f));
  canvas.Fill([&](float x, float y) { return CircleSdf(x, y, c, c, rim); },
              [&](float, float y) { return Mix(Hex(0xFFE27A), Hex(0xD98E04), y / size); });
  canvas.Fill([&](float x, float y) { return CircleSdf(x, y, c, c, face + 8); }, Hex(0x7A3E00));
  // Wedge k is centred 45k degrees clockwise from the top; a light band near the rim gives it depth.
  canvas.Fill([&](float x, float y) { return CircleSdf(x, y, c, c, face); },
              [&](float x, float y) {
                const float a = AngleFromUp(x, y, c, c) + kPi / 8;
                const int k = static_cast<int>(a / (kPi / 4)) % 8;
                const float r = std::hypot(x - c, y - c) / face;
                return Mix(Hex(wedges[k]), Hex(0xFFFFFF), std::clamp((r - 0.72f) * 0.6f, 0.0f, 0.16f));
              });
  // White spokes between the wedges.
  for (int k = 0; k < 8; ++k) {
    const float a = (k + 0.5f) * kPi / 4;
    const float ex = c + face * std::sin(a), ey = c - face * std::cos(a);
    canvas.Fill([&](float x, float y) { return CapsuleSdf(x, y, c, c, ex, ey, 5); }, Hex(0xFFFFFF, 0.9f));
  }
  // Bulbs round the rim, one on every spoke and one in the middle of every wedge.
  for (int k = 0; k < 16; ++k) {
    const float a = k * kPi / 8 + kPi / 8 / 1;
    const float bx = c + (rim - 22) * std::sin(a), by = c - (rim - 22) * std::cos(a);
    canvas.Fill([&](float x, float y) { return CircleSdf(x, y, bx, by, 12); },
                k % 2 ? Hex(0xFFFFFF) : Hex(0xFFF6C8));
  }
  // The hub: a gold boss with a star.
  canvas.Fill([&](float x, float y) { return CircleSdf(x, y, c + 3, c + 6, hub); }, Hex(0x000000, 0.3f));
  canvas.Fill([&](float x, float y) { return CircleSdf(x, y, c, c, hub); },
              [&](float, float y) { return Mix(Hex(0xFFE680), Hex(0xE08E00), (y - c + hub) / (2 * hub)); });
  canvas.Fill([&](float x, float y) { return StarSdf(x, y, c, c + 4, 5, 66, 28, 0); }, Hex(0xFFFFFF));
  return canvas;
}

// The marker above the wheel: a red drop pointing down at the winning wedge.
Canvas Pointer() {
  Canvas canvas(160, 200);
  auto drop = [](float x, float y, float dx, float dy) {
    const float round = CircleSdf(x, y, 80 + dx, 62 + dy, 56);
    // The point: a triangle under the circle, tip at y = 188.
    const float px = std::abs(x - 80 - dx), py = y - dy;
    const float tri = std::max(py - 188, (px * 0.94f + (py - 188) * 0.34f));
    return std::min(round, std::max(tri, 40 - py));
  };
  canvas.Fill([&](float x, float y) { return drop(x, y, 4, 6); }, Hex(0x000000, 0.3f));
  canvas.Fill([&](float x, float y) { return drop(x, y, 0, 0); }, Hex(0xFFFFFF));
  canvas.Fill([&](float x, float y) { return drop(x, y, 0, 0) + 9; },
              [&](float, float y) { return Mix(Hex(0xFF5C6C), Hex(0xC9182B), y / 200); });
  canvas.Fill([&](float x, float y) { return CircleSdf(x, y, 80, 62, 20); }, Hex(0xFFFFFF, 0.95f));
  return canvas;
}

// A gold coin seen face on, a star struck in it and a shine across the top left.
Canvas Coin() {
  Canvas canvas(256, 256);
  const float c = 128;
  canvas.Fill([&](float x, float y) { return CircleSdf(x, y, c, c + 6, 118); }, Hex(0xB86E00));
  canvas.Fill([&](float x, float y) { return CircleSdf(x, y, c, c, 118); },
              [&](float, float y) { return Mix(Hex(0xFFE066), Hex(0xF0A000), y / 256); });
  canvas.Fill([&](float x, float y) { return std::abs(CircleSdf(x, y, c, c, 92)) - 5; }, Hex(0xD98A00));
  canvas.Fill([&](float x, float y) { return StarSdf(x, y, c, c + 4, 5, 62, 27, 0); }, Hex(0xD98A00));
  canvas.Fill([&](float x, float y) { return StarSdf(x, y, c, c, 5, 62, 27, 0); }, Hex(0xFFF4B8));
  canvas.Fill(
      [&](float x, float y) {
        return std::max(CircleSdf(x, y, c, c, 108), CircleSdf(x, y, c - 40, c - 60, 70));
      },
      Hex(0xFFFFFF, 0.25f));
  return canvas;
}

// A round button face: `color` with a darker lip under it.
void ButtonFace(Canvas& canvas, unsigned color) {
  canvas.Fill([&](float x, float y) { return CircleSdf(x, y, 128, 134, 120); }, Hex(0x000000, 0.25f));
  canvas.Fill([&](float x, float y) { return CircleSdf(x, y, 128, 128, 120); }, Hex(0xFFFFFF));
  canvas.Fill(
      [&](float x, float y) { return CircleSdf(x, y, 128, 128, 108); },
      [&](float, float y) { return Mix(Hex(color), Mix(Hex(color), Hex(0x000000), 0.25f), y / 256); });
}

// A bar from corner to corner over an "off" picture.
void Slash(Canvas& canvas) {
  canvas.Fill([&](float x, float y) { return CapsuleSdf(x, y, 66, 66, 190, 190, 16); }, Hex(0xFFFFFF));
  canvas.Fill([&](float x, float y) { return CapsuleSdf(x, y, 66, 66, 190, 190, 9); }, Hex(0xE63946));
}

Canvas Speaker(bool on) {
  Canvas canvas(256, 256);
  ButtonFace(canvas, on ? 0x4D96FF : 0x8D99AE);
  const Rgba white = Hex(0xFFFFFF);
  canvas.Fill([&](float x, float y) { return RoundedBoxSdf(x, y, 86, 128, 18, 24, 4); }, white);
  canvas.Fill(
      [&](float x, float y) {
        // The cone: wider to the right.
        const float t = std::clamp((x - 86) / 52, 0.0f, 1.0f);
        const float half = 24 + 30 * t;
        return std::max({86 - x, x - 138, std::abs(y - 128) - half});
      },
      white);
  if (on) {
    for (int k = 0; k < 2; ++k) {
      const float r = 30 + 24 * k;
      canvas.Fill(
          [&](float x, float y) {
            const float ring = std::abs(std::hypot(x - 130, y - 128) - r) - 6;
            return std::max(ring, std::abs(y - 128) - (x - 130) * 1.1f);
          },
          white);
    }
  }
  if (!on) Slash(canvas);
  return canvas;
}

Canvas Phone(bool on) {
  Canvas canvas(256, 256);
  ButtonFace(canvas, on ? 0x2DC653 : 0x8D99AE);
  const Rgba white = Hex(0xFFFFFF);
  canvas.Fill([&](float x, float y) { return std::abs(RoundedBoxSdf(x, y, 128, 128, 34, 58, 12)) - 7; },
              white);
  canvas.Fill([&](float x, float y) { return CircleSdf(x, y, 128, 170, 6); }, white);
  if (on) {
    for (int side = -1; side <= 1; side += 2)
      for (int k = 0; k < 2; ++k) {
        const float bx = 128 + side * (58 + 16 * k);
        canvas.Fill([&](float x, float y) { return CapsuleSdf(x, y, bx, 106 - 4 * k, bx, 150 + 4 * k, 5); },
                    white);
      }
  }
  if (!on) Slash(canvas);
  return canvas;
}

}  // namespace

std::vector<Picture> MakeRewardPictures() {
  std::vector<Picture> pictures;
  pictures.push_back({"login_wheel", Wheel()});
  pictures.push_back({"login_pointer", Pointer()});
  pictures.push_back({"coin", Coin()});
  return pictures;
}

std::vector<Picture> MakeSwitchPictures() {
  std::vector<Picture> pictures;
  pictures.push_back({"switch_se_on", Speaker(true)});
  pictures.push_back({"switch_se_off", Speaker(false)});
  pictures.push_back({"switch_vibration_on", Phone(true)});
  pictures.push_back({"switch_vibration_off", Phone(false)});
  return pictures;
}

}  // namespace texgen
