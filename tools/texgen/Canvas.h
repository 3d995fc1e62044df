#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace texgen {

/// A straight (not premultiplied) RGBA colour, 0 to 1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

/// A picture being painted: RGBA floats, origin top-left, y down. Shapes are given as signed distance
/// functions in pixels (negative inside), which gives them a one-pixel anti-aliased edge.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  /// Paints `color` over the pixel with the given coverage (0 to 1), source-over.
  void Blend(int x, int y, Rgba color, float coverage);
  /// Paints every pixel where `sdf(x, y)` (pixel centre) is negative, with an anti-aliased edge.
  void Fill(const std::function<float(float x, float y)>& sdf, Rgba color);
  /// As Fill, with the colour chosen per pixel.
  void Fill(const std::function<float(float x, float y)>& sdf,
            const std::function<Rgba(float x, float y)>& color);
  /// Paints `coverage` (width x height values, 0 to 1) with its top-left corner at (left, top).
  void Stamp(const std::vector<float>& coverage, int width, int height, int left, int top, Rgba color);

  /// Writes the picture as an 8-bit RGBA PNG; false when it cannot.
  bool SavePng(const std::filesystem::path& path) const;

 private:
  int width_, height_;
  std::vector<Rgba> pixels_;
};

/// Signed distances of the shapes the pictures use (pixels, negative inside).
float CircleSdf(float x, float y, float cx, float cy, float radius);
float RoundedBoxSdf(float x, float y, float cx, float cy, float halfWidth, float halfHeight, float radius);
/// A segment from (ax, ay) to (bx, by) with round ends, `halfWidth` thick on each side.
float CapsuleSdf(float x, float y, float ax, float ay, float bx, float by, float halfWidth);
/// A regular polygon or star: `points` corners at `outer`, a star's inner corners at `inner` (inner ==
/// outer cos(pi / points) for a plain polygon), the first corner at angle `rotation` (radians, 0 = up).
float StarSdf(float x, float y, float cx, float cy, int points, float outer, float inner, float rotation);

}  // namespace texgen
