#include "engine/ui/detail/Sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Texture.h"

namespace ck {

namespace {

constexpr int kSize = 128;

// Coverage of a shape given as a signed distance (negative inside), in texels, with 4 x 4 supersampling.
std::shared_ptr<Texture> Bake(const std::function<float(float, float)>& distance) {
  std::vector<std::uint8_t> rgba(kSize * kSize * 4, 255);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      int inside = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          if (distance(x + (sx + 0.5f) / 4.0f, y + (sy + 0.5f) / 4.0f) <= 0.0f) ++inside;
      rgba[(y * kSize + x) * 4 + 3] = static_cast<std::uint8_t>(inside * 255 / 16);
    }
  // Repeating gives mipmaps; the little it mixes in from the opposite edge does not show on these shapes.
  return Texture::FromPixels(kSize, kSize, rgba.data());
}

float Disc(float x, float y) {
  const float c = kSize * 0.5f;
  return std::hypot(x - c, y - c) - c;
}

float Ring(float x, float y) {
  const float c = kSize * 0.5f;
  const float r = std::hypot(x - c, y - c);
  return std::max(r - c, c * 0.72f - r);
}

// Pointing up: apex at the top middle (texture rows run from the top).
float Triangle(float x, float y) {
  const float s = static_cast<float>(kSize);
  const float left = (s * 0.5f - x) * 2.0f - y;   // > 0 outside the left edge
  const float right = (x - s * 0.5f) * 2.0f - y;  // > 0 outside the right edge
  return std::max({left, right, y - s});
}

struct Shapes {
  std::shared_ptr<Texture> disc = Bake(Disc);
  std::shared_ptr<Texture> ring = Bake(Ring);
  std::shared_ptr<Texture> triangle = Bake(Triangle);
};

}  // namespace

const Texture* Sprites::Shape(std::string_view name) {
  static const Shapes shapes;
  // A rounded rectangle is nine slices of the disc: corners from its quadrants, edges and middle from
  // its centre lines.
  if (name == "RoundedRect" || name == "Circle") return shapes.disc.get();
  if (name == "Ring") return shapes.ring.get();
  if (name == "Triangle") return shapes.triangle.get();
  return nullptr;
}

}  // namespace ck
