#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace ck {

/// An RGBA8 picture in memory. Rows are stored top row first (as PNG files are); At() takes pixel
/// coordinates with the origin at the bottom-left, like the screen.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

  /// The pixel at (x, y), origin bottom-left; throws IndexOutOfRangeError outside the picture.
  Color At(int x, int y) const;
  /// Writes a PNG file; false when it cannot be written whole (the caller says so).
  bool SavePng(const std::string& path) const;
  /// Reads a PNG (or any format stb_image knows); an empty image when unreadable.
  static RgbaImage Load(const std::string& path);
};

}  // namespace ck
