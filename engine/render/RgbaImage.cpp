/*
 * Gives pixel access to an in-memory picture and moves it to and from image files.
 */
#include "engine/render/RgbaImage.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/render/detail/StbImage.h"

namespace ck {

Color RgbaImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height)
    throw IndexOutOfRangeError("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside a " +
                               std::to_string(width) + " x " + std::to_string(height) + " image");
  // Flips y, since the top row is stored first: in a 4 x 3 image, (1, 0) lies in stored row 2, at
  // byte (2 * 4 + 1) * 4 = 36.
  const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
  return {pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f, pixels[i + 3] / 255.0f};
}

bool RgbaImage::SavePng(const std::string& path) const {
  return width > 0 && height > 0 && detail::WritePng(path, width, height, pixels.data());
}

RgbaImage RgbaImage::Load(const std::string& path) {
  RgbaImage image;
  detail::ReadImage(path, image.width, image.height, image.pixels);
  return image;
}

}  // namespace ck
