/*
 * Paints shapes into a buffer of float RGBA pixels and saves it as a PNG. Fill evaluates a signed
 * distance function at each pixel centre and turns the distance into coverage, while Stamp takes
 * coverage ready made; both pass it to Blend, which does the actual change to the pixel. Later
 * shapes lie over earlier ones, so the order of calls is the order of the layers. The distance
 * functions at the end know nothing of the canvas; callers wrap them in lambdas and can join them
 * with min and max.
 */
#include "tools/texgen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace texgen {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(width * height, Rgba{0, 0, 0, 0}) {}

void Canvas::Blend(int x, int y, Rgba c, float coverage) {
  // Pixels outside the picture are skipped, so a stamp may hang over the edge.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (a <= 0) return;
  Rgba& d = pixels_[y * width_ + x];
  // Colours are not premultiplied, so the weighted sum is divided by the new alpha. Half-opaque
  // paint over a half-opaque pixel gives alpha 0.75, with the new colour counting 2/3 and the old
  // 1/3.
  const float out = a + d.a * (1 - a);
  if (out <= 0) return;
  d.r = (c.r * a + d.r * d.a * (1 - a)) / out;
  d.g = (c.g * a + d.g * d.a * (1 - a)) / out;
  d.b = (c.b * a + d.b * d.a * (1 - a)) / out;
  // Set last, because the three channels above still need the old alpha.
  d.a = out;
}

void Canvas::Fill(const std::function<float(float, float)>& sdf, Rgba color) {
  Fill(sdf, [color](float, float) { return color; });
}

void Canvas::Fill(const std::function<float(float, float)>& sdf,
                  const std::function<Rgba(float, float)>& color) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      // Distance -0.5 or less gives full coverage, 0 gives half and 0.5 or more gives none. The
      // edge is one pixel wide only if the function returns true pixel distances.
      const float coverage = std::clamp(0.5f - sdf(px, py), 0.0f, 1.0f);
      if (coverage > 0) Blend(x, y, color(px, py), coverage);
    }
}

void Canvas::Stamp(const std::vector<float>& coverage, int w, int h, int left, int top, Rgba color) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) Blend(left + x, top + y, color, coverage[y * w + x]);
}

bool Canvas::SavePng(const std::filesystem::path& path) const {
  std::vector<std::uint8_t> bytes(pixels_.size() * 4);
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    bytes[i * 4 + 0] = byte(pixels_[i].r);
    bytes[i * 4 + 1] = byte(pixels_[i].g);
    bytes[i * 4 + 2] = byte(pixels_[i].b);
    bytes[i * 4 + 3] = byte(pixels_[i].a);
  }
  // PNG also stores straight alpha, so the colours go out unconverted; rows are packed without
  // padding, hence the stride of four bytes per pixel.
  return stbi_write_png(path.string().c_str(), width_, height_, 4, bytes.data(), width_ * 4) != 0;
}

float CircleSdf(float x, float y, float cx, float cy, float radius) {
  return std::hypot(x - cx, y - cy) - radius;
}

float RoundedBoxSdf(float x, float y, float cx, float cy, float hw, float hh, float radius) {
  // Measures against the box shrunk by the radius, then takes the radius off again, which rounds
  // the corners. With a half width of 50 and radius 10, a point 45 to the right of the centre gets
  // 5 - 10 = -5, five pixels inside.
  const float qx = std::abs(x - cx) - (hw - radius), qy = std::abs(y - cy) - (hh - radius);
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float CapsuleSdf(float x, float y, float ax, float ay, float bx, float by, float halfWidth) {
  const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  // The nearest point on the segment as a fraction of its length; clamping it gives the round
  // ends. The two end points must differ, or this divides zero by zero.
  const float h = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - dx * h, py - dy * h) - halfWidth;
}

float StarSdf(float x, float y, float cx, float cy, int points, float outer, float inner, float rotation) {
  // Inside test against the polygon of 2 * points corners, distance to its nearest edge.
  const float pi = 3.14159265f;
  const int n = points * 2;
  // Even corners lie on the outer radius and odd ones on the inner. Minus cosine puts angle 0 at
  // the top, as y points down.
  auto corner = [&](int i, float& vx, float& vy) {
    const float r = i % 2 ? inner : outer;
    const float angle = rotation + pi * i / points;
    vx = cx + r * std::sin(angle);
    vy = cy - r * std::cos(angle);
  };
  float best = 1e9f;
  bool inside = false;
  for (int i = 0; i < n; ++i) {
    float ax, ay, bx, by;
    corner(i, ax, ay);
    corner((i + 1) % n, bx, by);
    best = std::min(best, CapsuleSdf(x, y, ax, ay, bx, by, 0));
    // Counts the edges crossed to the right of the point; an odd count means inside. The one-sided
    // comparison skips level edges, so the division never meets a zero height.
    if ((ay > y) != (by > y) && x < (bx - ax) * (y - ay) / (by - ay) + ax) inside = !inside;
  }
  return inside ? -best : best;
}

}  // namespace texgen
